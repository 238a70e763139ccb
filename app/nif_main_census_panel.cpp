// The census area of the page "Verificar": what to check, the button, and the answer.
#include "app/app_pictures.h"
#include "app/edit_behaviours.h"
#include "app/gradient_header.h"
#include "app/image_button.h"
#include "app/named_widget.h"
#include "app/nif_main.h"
#include "app/widget_style.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Census group boxes have bold captions in their own blue; what they hold keeps the page's look.
QGroupBox* makeCensusGroup(const char* name, const QString& caption)
{
    auto* box = makeNamed<QGroupBox>(name, caption);
    box->setFont(tahoma(11, true));
    setTextColor(box, colors::kCensusCaption);
    return box;
}

QLabel* makeCensusLabel(const char* name, const QString& caption, QWidget* buddy)
{
    auto* label = makeNamedLabel(name, caption, buddy);
    label->setFont(tahoma(11));
    // Each label and edit sets its own font and colour, so it does not take the bold, blue look
    // that the group box would pass down to its children.
    setTextColor(label, colors::kDarkBlue);
    return label;
}

QLineEdit* makeCensusEdit(const char* name, bool upperCase)
{
    auto* edit = makeNamed<QLineEdit>(name);
    edit->setFont(tahoma(11));
    setTextColor(edit, Qt::black);
    // Only the NIF fields are forced to capitals; the name fields keep the case as typed.
    if (upperCase)
        makeUpperCase(edit);
    return edit;
}
} // namespace

QWidget* TfNIFMain::buildCensusPanel()
{
    auto* panel = makeNamed<QWidget>("pNIFCenso");

    auto* question = makeCensusGroup(
        "gbCensoDatos", QStringLiteral("Datos a comprobar en Censo de Agencia Tributaria"));
    eNIFC = makeCensusEdit("eNIFC", true);
    eNIFC->setFixedWidth(110);
    // The census NIF drops a wider separator set than the answer NIF below, which drops only the
    // usual separators.
    discardTypedCharacters(eNIFC, kCensusNifSeparators);
    eNombre = makeCensusEdit("eNombre", false);
    // Built with the group box as parent, this grid becomes the box's layout. answerGrid below has
    // no parent and is nested into answerLayout instead.
    auto* questionGrid = new QGridLayout(question);
    questionGrid->addWidget(makeCensusLabel("lblNIF", QStringLiteral("NIF"), eNIFC), 0, 0);
    // AlignLeft keeps the fixed-width NIF edit at the left of the stretching column instead of
    // centred in it.
    questionGrid->addWidget(eNIFC, 0, 1, Qt::AlignLeft);
    questionGrid->addWidget(makeCensusLabel("lblNombre", QStringLiteral("Nombre"), eNombre), 1, 0);
    questionGrid->addWidget(eNombre, 1, 1);
    // Only the edit column stretches, so the labels keep their width and the name edit takes the
    // rest.
    questionGrid->setColumnStretch(1, 1);

    btComprobarNIFCenso =
        makeNamed<ImageButton>("btComprobarNIFCenso", QStringLiteral("Comprobar NIF/Nombre"),
                               censusCheckGlyph(), ImageButton::PicturePlace::Left);
    btComprobarNIFCenso->setFont(tahoma(11));
    setTextColor(btComprobarNIFCenso, colors::kBlue);

    auto* answer =
        makeCensusGroup("gbRespuesta", QStringLiteral("Respuesta de Agencia Tributaria"));
    ghRespuesta = makeNamed<GradientHeader>("ghRespuesta");
    ghRespuesta->setFont(tahoma(13, true));
    // This caption is only a starting text: the strip stays hidden until a census outcome asks for
    // it, and at that point its text and colours are replaced.
    ghRespuesta->setText(QStringLiteral("NIF de Operador Intracomunitario VÁLIDO"));
    ghRespuesta->hide();
    eNIFRespuesta = makeCensusEdit("eNIFRespuesta", true);
    eNIFRespuesta->setFixedWidth(110);
    discardTypedCharacters(eNIFRespuesta, kIdentifierSeparators);
    eNombreRespuesta = makeCensusEdit("eNombreRespuesta", false);
    // This grid has no parent, so that it can sit below the strip inside answerLayout.
    auto* answerGrid = new QGridLayout;
    answerGrid->addWidget(makeCensusLabel("l1", QStringLiteral("NIF"), eNIFRespuesta), 0, 0);
    answerGrid->addWidget(eNIFRespuesta, 0, 1, Qt::AlignLeft);
    answerGrid->addWidget(makeCensusLabel("Label14", QStringLiteral("Nombre"), eNombreRespuesta), 1,
                          0);
    answerGrid->addWidget(eNombreRespuesta, 1, 1);
    answerGrid->setColumnStretch(1, 1);
    auto* answerLayout = new QVBoxLayout(answer);
    answerLayout->addWidget(ghRespuesta);
    answerLayout->addLayout(answerGrid);
    // The stretch keeps the strip and the grid at the top when the answer box grows taller.
    answerLayout->addStretch(1);

    auto* questionRow = new QHBoxLayout;
    // The question group takes the row's spare width, while the button keeps its size hint.
    questionRow->addWidget(question, 1);
    questionRow->addWidget(btComprobarNIFCenso);
    auto* layout = new QVBoxLayout(panel);
    // Zero margins let the panel line up with the page that holds it.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(questionRow);
    // The answer box takes the panel's spare height.
    layout->addWidget(answer, 1);

    // Tab goes from the question fields to the button, then on to the answer fields.
    setTabOrder(eNIFC, eNombre);
    setTabOrder(eNombre, btComprobarNIFCenso);
    setTabOrder(btComprobarNIFCenso, eNIFRespuesta);
    setTabOrder(eNIFRespuesta, eNombreRespuesta);
    return panel;
}
