// The pages besides "Verificar": the two reference tables, the help texts and the other checks.
#include "app/app_pictures.h"
#include "app/edit_behaviours.h"
#include "app/named_widget.h"
#include "app/nif_main.h"
#include "app/widget_style.h"
#include "grid/CDSGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLineEdit* makeFilterEdit(const char* name, int width, const QString& hint)
{
    auto* edit = makeNamed<QLineEdit>(name);
    makeUpperCase(edit);
    edit->setFixedWidth(width);
    // The hint text is kept as the edit's dynamic property "hint", not as placeholder text.
    edit->setProperty("hint", hint);
    return edit;
}

QGroupBox* makeCheckGroup(const char* name, const QString& caption)
{
    auto* box = makeNamed<QGroupBox>(name, caption);
    // Check groups use 13-pixel Tahoma, larger than the 11-pixel labels inside them, which set
    // their own font.
    box->setFont(tahoma(13));
    setTextColor(box, colors::kDarkBlue);
    return box;
}

QLabel* makeSmallLabel(const char* name, const QString& caption, QWidget* buddy = nullptr)
{
    auto* label = makeNamedLabel(name, caption, buddy);
    label->setFont(tahoma(11));
    return label;
}
} // namespace

QWidget* TfNIFMain::buildMemberStatesPage()
{
    auto* page = makeNamed<QWidget>("TabSheet6");
    // The & letter in a group box title moves keyboard focus to one of the box's children.
    auto* filter = makeNamed<QGroupBox>("gbFiltro", QStringLiteral("&Filtro de País UE  "));
    // The fixed height keeps the filter bar to one row, and the grid below takes the rest of the
    // page through its stretch.
    filter->setFixedHeight(45);
    setTextColor(filter, colors::kDarkBlue);
    eReferencia =
        makeFilterEdit("eReferencia", 38, QStringLiteral("Escribir para Buscar por Referencia"));
    eBuscado = makeFilterEdit("eBuscado", 106, QStringLiteral("Escribir para Buscar por Nombre"));
    auto* filterRow = new QHBoxLayout(filter);
    filterRow->setContentsMargins(8, 2, 8, 4);
    filterRow->addWidget(makeSmallLabel("Label8", QStringLiteral("Código?"), eReferencia));
    filterRow->addWidget(eReferencia);
    filterRow->addSpacing(12);
    filterRow->addWidget(makeSmallLabel("Label7", QStringLiteral("Nombre?"), eBuscado));
    filterRow->addWidget(eBuscado);
    filterRow->addStretch(1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(filter);
    layout->addWidget(buildMemberStatesGrid(), 1);
    setTabOrder(eReferencia, eBuscado);
    // cdsgDatos is read here, after buildMemberStatesGrid has already run in the addWidget call
    // above.
    setTabOrder(eBuscado, cdsgDatos);
    return page;
}

QWidget* TfNIFMain::buildEntityLettersPage()
{
    auto* page = makeNamed<QWidget>("tsCodPerJurES");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(buildEntityLettersGrid(), 1);
    return page;
}

QWidget* TfNIFMain::buildHelpPage()
{
    auto* page = makeNamed<QWidget>("TabSheet4");
    const QStringList texts = {
        QStringLiteral("K: NIF Españoles menores de 14 años"),
        QStringLiteral("L: NIF Españoles residentes en el extranjero sin DNI"),
        QStringLiteral("M: NIF que otorga la Agencia Tributaria a extranjeros que no tienen NIE"),
        QStringLiteral("X, Y y Z: NIE de las personas físicas extranjeras (peso 0, 1 y 2 "
                       "respectivamente)")};
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(0);
    for (int i = 0; i < texts.size(); ++i) {
        // Labels are named lAyuda1 to lAyuda4 by position. The Latin-1 bytes are a temporary that
        // lives until the end of this full expression, which covers makeNamed's use of the name.
        auto* label = makeNamed<QLabel>(
            QStringLiteral("lAyuda%1").arg(i + 1).toLatin1().constData(), texts[i]);
        label->setFont(tahoma(13));
        setTextColor(label, colors::kBlue);
        // A fixed height with zero spacing gives evenly spaced lines of text.
        label->setFixedHeight(32);
        layout->addWidget(label);
    }
    // The stretch keeps the lines packed at the top of the page.
    layout->addStretch(1);
    return page;
}

QWidget* TfNIFMain::buildOtherChecksPage()
{
    auto* page = makeNamed<QWidget>("TabSheet5");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(buildSocialSecurityBox());
    layout->addWidget(buildBankAccountBox());
    layout->addStretch(1);
    return page;
}

QWidget* TfNIFMain::buildSocialSecurityBox()
{
    auto* box = makeCheckGroup("GroupBox1", QStringLiteral("Código S&eguridad Social en España"));
    eNSS = makeCheckInput("eNSS", 98);
    // Separators are dropped only as they are typed; pasted text keeps them.
    discardTypedCharacters(eNSS, kIdentifierSeparators);
    lVNSS = makeSmallLabel("lVNSS", QString());
    lVNSS->setFont(tahoma(13));

    auto* grid = new QGridLayout(box);
    grid->addWidget(makeSmallLabel("Label9", QStringLiteral("Cód."), eNSS), 0, 0);
    grid->addWidget(eNSS, 0, 1);
    grid->addWidget(lVNSS, 0, 2);
    // The hint rows span columns 1 and 2, so they sit under the edit and its verdict.
    grid->addWidget(makeSmallLabel("Label13", QStringLiteral("Empresa: 11 dígitos")), 1, 1, 1, 2);
    grid->addWidget(makeSmallLabel("Label12", QStringLiteral("Trabajador: 12 dígitos")), 2, 1, 1,
                    2);
    grid->setColumnStretch(2, 1);
    return box;
}

QWidget* TfNIFMain::buildBankAccountBox()
{
    auto* box = makeCheckGroup("GroupBox2", QStringLiteral("Número &Cuenta bancaria"));
    eEntidad = makeCheckInput("eEntidad", 44);
    eSucursal = makeCheckInput("eSucursal", 44);
    eDC = makeCheckInput("eDC", 25);
    eNCB = makeCheckInput("eNCB", 84);
    // Entry 1 of the image list is the verify picture. A plain QPushButton is used here, so its
    // caption stays on one line beside the icon.
    btVNCB = makeNamed<QPushButton>("btVNCB", ilImagenes[1], QStringLiteral("Verificar"));
    btVNCB->setIconSize(QSize(22, 22));
    btVNCB->setFont(tahoma(11));
    lVNCB = makeSmallLabel("lVNCB", QString());
    lVNCB->setFont(tahoma(13));
    lIBAN = makeSmallLabel("lIBAN", QString());
    lIBAN->setFont(tahoma(13));
    setTextColor(lIBAN, colors::kGreen);
    // Mouse selection lets the user copy the IBAN text out of the label.
    lIBAN->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* grid = new QGridLayout(box);
    // Captions are indexed in step with edits, so each caption labels, and is the buddy of, the
    // edit in the same column.
    const QList<std::pair<const char*, QString>> captions = {
        {"Label3", QStringLiteral("Entidad bancaria")},
        {"lSucursal", QStringLiteral("Sucursal")},
        {"Label10", QStringLiteral("Dígito de control")},
        {"Label11", QStringLiteral("Número de cuenta")}};
    const QList<QLineEdit*> edits = {eEntidad, eSucursal, eDC, eNCB};
    // Row 0 holds the captions and row 1 the edits, in columns 0 to 3. The button takes column 4,
    // and the verdict and IBAN rows span six columns, so column 5 is the only one that stretches
    // and it takes the spare width.
    for (int i = 0; i < edits.size(); ++i) {
        grid->addWidget(makeSmallLabel(captions[i].first, captions[i].second, edits[i]), 0, i);
        grid->addWidget(edits[i], 1, i);
    }
    grid->addWidget(btVNCB, 1, 4, Qt::AlignLeft);
    grid->addWidget(lVNCB, 2, 0, 1, 6);
    grid->addWidget(lIBAN, 3, 0, 1, 6);
    grid->setColumnStretch(5, 1);

    // Tab runs through the four parts in order and ends on the button.
    setTabOrder(eEntidad, eSucursal);
    setTabOrder(eSucursal, eDC);
    setTabOrder(eDC, eNCB);
    setTabOrder(eNCB, btVNCB);
    return box;
}
