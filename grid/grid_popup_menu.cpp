// The grid's context menu: the clipboard, record, dialog and preference commands, and the switch
// for multi-selection.
#include "grid/CDSGrid.h"

#include "grid/grid_preferences.h"
#include "platform/ui/handler_guard.h"

#include <QActionGroup>
#include <QMenu>

namespace {
using Command = void (TClientDataSetGrid::*)();

// Adds an action titled caption to menu and binds its trigger to the grid's member run through
// guardedSlot. The grid is the connection's context, so the connection ends when the grid is
// destroyed.
void addCommand(TClientDataSetGrid& grid, QMenu& menu, const QString& caption, Command run,
                const QKeySequence& shortcutLabel = {})
{
    QAction* action = menu.addAction(caption);
    QObject::connect(action, &QAction::triggered, &grid, guardedSlot(&grid, run));
    // The keys are a label only: the grid's own key handling runs the command, and an action that
    // lives only in a pop-up menu never matches a shortcut.
    if (!shortcutLabel.isEmpty()) {
        action->setShortcut(shortcutLabel);
        action->setShortcutContext(Qt::WidgetShortcut);
        // Only after this call does the menu print the key sequence beside the caption.
        action->setShortcutVisibleInContextMenu(true);
    }
}

const QString kCopyableNamesCaption =
    QStringLiteral("Copiar nombre de campos \"copiables\" a portapapeles");
// Set as the GroupIndex property of the column preference group, and the next value as that of the
// sort preference group, so the two groups carry different values.
constexpr int kColumnPreferenceGroup = 12;
constexpr int kSortPreferenceGroup = 18;
} // namespace

// Builds popUpMenu_ from the top down, in the order the items appear. popUpMenu_ must already
// exist, because it is dereferenced at once. Each submenu made by addMenu belongs to the menu that
// holds it.
void TClientDataSetGrid::fillPopUpMenu()
{
    using T = TClientDataSetGrid;
    QMenu& menu = *popUpMenu_;

    // The commands whose text names field names come first, then the plain copy commands; each
    // group ends with its paste command.
    addCommand(*this, menu, kCopyableNamesCaption, &T::CopiarNombresCampos);
    QMenu* withNames = menu.addMenu(QStringLiteral("Copiar a portapapeles con nombre de campo"));
    addCommand(*this, *withNames, QStringLiteral("Linea actual"), &T::CopiarLineaNameDuplicar);
    addCommand(*this, *withNames, QStringLiteral("Lineas seleccionadas"),
               &T::CopiarLineasSelNameDuplicar);
    addCommand(*this, *withNames, QStringLiteral("Todas las lineas"), &T::CopiarLineasNameDuplicar);
    addCommand(*this, menu, QStringLiteral("Pegar lineas desde portapapeles por nombre de campo"),
               &T::PegarLineasPorNombreCampo);
    menu.addSeparator();

    QMenu* lines = menu.addMenu(QStringLiteral("Copiar a portapapeles"));
    addCommand(*this, *lines, QStringLiteral("Linea actual"), &T::CopiarLineaDuplicar);
    addCommand(*this, *lines, QStringLiteral("Lineas seleccionadas"), &T::CopiarLineasSelDuplicar);
    addCommand(*this, *lines, QStringLiteral("Todas las lineas"), &T::CopiarLineasDuplicar);
    addCommand(*this, menu, QStringLiteral("Pegar lineas desde portapapeles"),
               &T::PegarLineasDuplicar);
    menu.addSeparator();

    QMenu* gridCopy = menu.addMenu(QStringLiteral("Copiar rejilla"));
    addCommand(*this, *gridCopy, QStringLiteral("Selección"), &T::CopyGridSelToClipBoard);
    // Ctrl+Alt+C, like every key sequence passed here, only labels the item; the grid's key
    // handling runs the command.
    addCommand(*this, *gridCopy, QStringLiteral("Todo"), &T::CopyGridToClipBoard,
               QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    QMenu* tableCopy = menu.addMenu(QStringLiteral("Copiar tabla"));
    addCommand(*this, *tableCopy, QStringLiteral("Selección"), &T::CopyDataSetSelToClipBoard);
    addCommand(*this, *tableCopy, QStringLiteral("Todo"), &T::CopyDataSetToClipBoard,
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    menu.addSeparator();

    addCommand(*this, menu, QStringLiteral("Buscar en campo seleccionado..."), &T::BuscarEnCampoSel,
               QKeySequence(Qt::CTRL | Qt::Key_B));
    addCommand(*this, menu, QStringLiteral("Arrastrar valor de campo seleccionado..."),
               &T::ArrastrarValorCampoSel);
    QMenu* deletion = menu.addMenu(QStringLiteral("Borrar registros"));
    addCommand(*this, *deletion, QStringLiteral("Actual"), &T::BorrarRegistro,
               QKeySequence(Qt::CTRL | Qt::Key_Delete));
    addCommand(*this, *deletion, QStringLiteral("Seleccionados"), &T::BorrarRegistrosSel);
    addCommand(*this, *deletion, QStringLiteral("Todos"), &T::BorrarRegistros);
    menu.addSeparator();

    QMenu* columnPreferences = menu.addMenu(QStringLiteral("Preferencias de Columnas"));
    addCommand(*this, *columnPreferences, QStringLiteral("Formulario de configuración"),
               &T::Preferencias, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F));
    columnPreferences->addSeparator();
    // Both submenus list the same four captions; sortGroup decides whether preferenceClicked
    // updates the sort request or the column request.
    addPreferenceItems(*columnPreferences, false);
    addPreferenceItems(*menu.addMenu(QStringLiteral("Preferencias de Ordenado")), true);
    menu.addSeparator();

    addCommand(*this, menu, QStringLiteral("Mostrar cálculos de selección"), &T::Calculos);
    // Built without addCommand, because the handler needs the ticked state that triggered carries.
    QAction* multiSelect = menu.addAction(QStringLiteral("Multiselección"));
    multiSelect->setCheckable(true);
    connect(multiSelect, &QAction::triggered, this, [this](bool ticked) {
        // Copies options_ and changes only dgMultiSelect, so setOptions receives every other
        // option unchanged. runGuarded keeps a failure from leaving the slot.
        runGuarded([&] { setOptions(Options(options_).setFlag(dgMultiSelect, ticked)); });
    });
}

void TClientDataSetGrid::addPreferenceItems(QMenu& submenu, bool sortGroup)
{
    // Radio items that a second click unticks again.
    auto* group = new QActionGroup(&submenu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // Ties the group to the column or the sort preferences through the value chosen above.
    group->setProperty("GroupIndex", sortGroup ? kSortPreferenceGroup : kColumnPreferenceGroup);
    for (const QString& caption : preferenceCaptions()) {
        QAction* item = submenu.addAction(caption);
        item->setCheckable(true);
        group->addAction(item);
        // The item's checked state has already toggled, and the group has unticked the others,
        // before triggered is emitted. So preferenceClicked reads the new state from
        // item->isChecked().
        connect(item, &QAction::triggered, this, [this, item, sortGroup] {
            runGuarded([&] { preferenceClicked(item, sortGroup); });
        });
    }
}
