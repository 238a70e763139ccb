// The grid's list of selected records, kept while multi-selection is on.
#include "data/record_set.h"
#include "grid/CDSGrid.h"

#include <algorithm>

// Without Ctrl, the clicked record becomes the only selected one. With Ctrl, it is added when
// absent and removed when already listed, so a Ctrl-click never lists a bookmark twice.
void TClientDataSetGrid::selectRecordOnClick(int row, Qt::KeyboardModifiers modifiers)
{
    const RecordSet* records = recordSet();
    // A missing or inactive record set, or a row outside it, changes nothing.
    if (!records || !records->active() || row < 0 || row >= records->recordCount())
        return;
    const Bookmark clicked = records->bookmarkOfRow(row);
    if (!modifiers.testFlag(Qt::ControlModifier)) {
        selectedRecords_.assign(1, clicked);
        return;
    }
    const auto listed = std::find(selectedRecords_.begin(), selectedRecords_.end(), clicked);
    if (listed == selectedRecords_.end())
        selectedRecords_.push_back(clicked);
    else
        selectedRecords_.erase(listed);
}
