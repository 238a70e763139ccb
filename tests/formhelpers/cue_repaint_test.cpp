// Which controls a keyboard-cue change repaints: the whole window, or only the plain buttons on
// what is shown.
#include "formhelpers/cue_repaint.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The names of the test's own controls among those listed, leaving out Qt's inner parts.
QString names(const QList<QWidget*>& controls)
{
    QStringList found;
    for (const QWidget* control : controls)
        if (control->property("own").toBool())
            found << control->objectName();
    return found.join(u' ');
}

template <class W> W* named(const char* name, QWidget* parent, W* control)
{
    control->setObjectName(name);
    control->setProperty("own", true);
    if (parent->layout())
        parent->layout()->addWidget(control);
    else
        control->setParent(parent);
    return control;
}

// window: edit, pages (shown: button, check; hidden: hiddenButton), group (radio, a button with a
// picture and a plain button inside it), closeButton; and a dialog of its own.
class CueRepaintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setObjectName("window");
        window.setProperty("own", true);
        new QVBoxLayout(&window);
        named("edit", &window, new QLineEdit);
        auto* pages = named("pages", &window, new QTabWidget);
        auto* shown = named("shown", &window, new QWidget);
        new QVBoxLayout(shown);
        named("button", shown, new QPushButton("&Verificar NIF"));
        named("check", shown, new QCheckBox("&Marca"));
        auto* hidden = named("hidden", &window, new QWidget);
        new QVBoxLayout(hidden);
        named("hiddenButton", hidden, new QPushButton("&Oculto"));
        pages->addTab(shown, "&Uno");
        pages->addTab(hidden, "&Dos");
        auto* group = named("group", &window, new QGroupBox("&Grupo"));
        new QVBoxLayout(group);
        named("radio", group, new QRadioButton("&Radio"));
        auto* picture = named("picture", group, new QPushButton(QIcon(makePixmap()), "&Foto"));
        named("inPicture", picture, new QPushButton("x"));
        named("closeButton", &window, new QPushButton("&Salir"));
        auto* dialog = new QWidget(&window, Qt::Dialog);
        dialog->setObjectName("dialog");
        named("dialogButton", dialog, new QPushButton("&Aceptar"));
    }

    static QPixmap makePixmap()
    {
        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::green);
        return pixmap;
    }

    QWidget window;
};

TEST_F(CueRepaintTest, AllMeansTheWholeWindowAtOnce)
{
    EXPECT_EQ(names(controlsToRepaint(&window, true)), "window");
}

TEST_F(CueRepaintTest, SelectiveMeansThePlainButtonsOfWhatIsShown)
{
    EXPECT_EQ(names(controlsToRepaint(&window, false)), "button check radio closeButton");

    window.findChild<QTabWidget*>("pages")->setCurrentIndex(1);
    EXPECT_EQ(names(controlsToRepaint(&window, false)), "hiddenButton radio closeButton");
}

} // namespace
