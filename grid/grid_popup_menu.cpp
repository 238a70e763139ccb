// The grid's context menu: the clipboard, record, dialog and preference commands, and the switch
// for multi-selection.
#include "grid/CDSGrid.h"

#include "platform/ui/handler_guard.h"

#include <QActionGroup>
#include <QEvent>
#include <QMenu>

namespace {
using Command = void (TClientDataSetGrid::*)();

// Keeps an action's shortcut a label: the menu shows the keys, the grid's own key handling runs
// the command, and the open menu never does.
class ShortcutLabelOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Shortcut; }
};

class MenuFiller {
public:
    MenuFiller(TClientDataSetGrid& grid, QMenu& menu)
        : grid_(grid), labelOnly_(new ShortcutLabelOnly(&menu))
    {
    }

    QAction* command(QMenu& menu, const QString& caption, Command run,
                     const QKeySequence& shortcutLabel = {})
    {
        QAction* action = menu.addAction(caption);
        QObject::connect(action, &QAction::triggered, &grid_, guardedSlot(&grid_, run));
        if (!shortcutLabel.isEmpty()) {
            action->setShortcut(shortcutLabel);
            action->setShortcutContext(Qt::WidgetShortcut);
            action->setShortcutVisibleInContextMenu(true);
            action->installEventFilter(labelOnly_);
        }
        return action;
    }

private:
    TClientDataSetGrid& grid_;
    ShortcutLabelOnly* labelOnly_;
};

const QString kCopyableNamesCaption =
    QStringLiteral("Copiar nombre de campos \"copiables\" a portapapeles");
const char16_t* const kPreferenceCaptions[] = {u"Guardar en usuario", u"Guardar en GENERAL",
                                               u"Borrar en usuario", u"Borrar en GENERAL"};
constexpr int kColumnPreferenceGroup = 12;
constexpr int kSortPreferenceGroup = 18;
} // namespace

void TClientDataSetGrid::fillPopUpMenu()
{
    using T = TClientDataSetGrid;
    QMenu& menu = *popUpMenu_;
    MenuFiller fill(*this, menu);

    fill.command(menu, kCopyableNamesCaption, &T::CopiarNombresCampos);
    QMenu* withNames = menu.addMenu(QStringLiteral("Copiar a portapapeles con nombre de campo"));
    fill.command(*withNames, QStringLiteral("Linea actual"), &T::CopiarLineaNameDuplicar);
    fill.command(*withNames, QStringLiteral("Lineas seleccionadas"),
                 &T::CopiarLineasSelNameDuplicar);
    fill.command(*withNames, QStringLiteral("Todas las lineas"), &T::CopiarLineasNameDuplicar);
    fill.command(menu, QStringLiteral("Pegar lineas desde portapapeles por nombre de campo"),
                 &T::PegarLineasPorNombreCampo);
    menu.addSeparator();

    QMenu* lines = menu.addMenu(QStringLiteral("Copiar a portapapeles"));
    fill.command(*lines, QStringLiteral("Linea actual"), &T::CopiarLineaDuplicar);
    fill.command(*lines, QStringLiteral("Lineas seleccionadas"), &T::CopiarLineasSelDuplicar);
    fill.command(*lines, QStringLiteral("Todas las lineas"), &T::CopiarLineasDuplicar);
    fill.command(menu, QStringLiteral("Pegar lineas desde portapapeles"), &T::PegarLineasDuplicar);
    menu.addSeparator();

    QMenu* gridCopy = menu.addMenu(QStringLiteral("Copiar rejilla"));
    fill.command(*gridCopy, QStringLiteral("Selección"), &T::CopyGridSelToClipBoard);
    fill.command(*gridCopy, QStringLiteral("Todo"), &T::CopyGridToClipBoard,
                 QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    QMenu* tableCopy = menu.addMenu(QStringLiteral("Copiar tabla"));
    fill.command(*tableCopy, QStringLiteral("Selección"), &T::CopyDataSetSelToClipBoard);
    fill.command(*tableCopy, QStringLiteral("Todo"), &T::CopyDataSetToClipBoard,
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    menu.addSeparator();

    fill.command(menu, QStringLiteral("Buscar en campo seleccionado..."), &T::BuscarEnCampoSel,
                 QKeySequence(Qt::CTRL | Qt::Key_B));
    fill.command(menu, QStringLiteral("Arrastrar valor de campo seleccionado..."),
                 &T::ArrastrarValorCampoSel);
    QMenu* deletion = menu.addMenu(QStringLiteral("Borrar registros"));
    fill.command(*deletion, QStringLiteral("Actual"), &T::BorrarRegistro,
                 QKeySequence(Qt::CTRL | Qt::Key_Delete));
    fill.command(*deletion, QStringLiteral("Seleccionados"), &T::BorrarRegistrosSel);
    fill.command(*deletion, QStringLiteral("Todos"), &T::BorrarRegistros);
    menu.addSeparator();

    QMenu* columnPreferences = menu.addMenu(QStringLiteral("Preferencias de Columnas"));
    fill.command(*columnPreferences, QStringLiteral("Formulario de configuración"),
                 &T::Preferencias, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F));
    columnPreferences->addSeparator();
    addPreferenceItems(*columnPreferences, false);
    addPreferenceItems(*menu.addMenu(QStringLiteral("Preferencias de Ordenado")), true);
    menu.addSeparator();

    fill.command(menu, QStringLiteral("Mostrar cálculos de selección"), &T::Calculos);
    QAction* multiSelect = menu.addAction(QStringLiteral("Multiselección"));
    multiSelect->setCheckable(true);
    connect(multiSelect, &QAction::triggered, this, [this](bool ticked) {
        runGuarded([&] { setOptions(Options(options_).setFlag(dgMultiSelect, ticked)); });
    });
}

void TClientDataSetGrid::addPreferenceItems(QMenu& submenu, bool sortGroup)
{
    // Radio items that a second click unticks again.
    auto* group = new QActionGroup(&submenu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    group->setProperty("GroupIndex", sortGroup ? kSortPreferenceGroup : kColumnPreferenceGroup);
    for (const char16_t* caption : kPreferenceCaptions) {
        QAction* item = submenu.addAction(QString::fromUtf16(caption));
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, item, sortGroup] {
            runGuarded([&] { preferenceClicked(item, sortGroup); });
        });
    }
}
