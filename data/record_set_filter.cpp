/*
 * Filters and searches a record set. Filter text and options are parsed into one expression, which
 * is applied to the order when filtering is on and the set is active, after which the first row is
 * current. The find methods settle any pending edit, then walk the presented rows from a start
 * row, testing the same expression.
 */
#include "data/filter_expression.h"
#include "data/record_order.h"
#include "data/record_set.h"
#include "data/record_store.h"

std::unique_ptr<FilterExpression> RecordSet::parseFilterText(const QString& text) const
{
    // The lambdas capture this, so the expression resolves names and types through this set and
    // must not outlive it; the options are fixed at parse time.
    return std::make_unique<FilterExpression>(
        text, [this](QStringView name) { return fieldIndexOf(name); },
        [this](int field) { return fields_[field]->dataType(); }, filterOptions_.caseInsensitive,
        filterOptions_.partialKey);
}

std::function<bool(qint64)> RecordSet::activeFilter() const
{
    if (!filtered_ || !filter_)
        return {};
    return [this](qint64 record) { return filter_->matches(*store_, record); };
}

void RecordSet::setFilterText(const QString& text)
{
    // Parsing comes first, so text that fails to parse throws with the old filter and text still
    // in place.
    auto parsed = parseFilterText(text);
    filter_ = std::move(parsed);
    filterText_ = text;
    if (filtered_ && active())
        applyFilterAndGoFirst();
}

void RecordSet::setFilterOptions(const FilterOptions& options)
{
    const FilterOptions previous = filterOptions_;
    filterOptions_ = options;
    try {
        filter_ = parseFilterText(filterText_);
    } catch (...) {
        filterOptions_ = previous;
        throw;
    }
    if (filtered_ && active())
        applyFilterAndGoFirst();
}

void RecordSet::setFiltered(bool on)
{
    // Turning filtering off also refilters, with the empty function from activeFilter.
    filtered_ = on;
    if (active())
        applyFilterAndGoFirst();
}

void RecordSet::applyFilterAndGoFirst()
{
    checkBrowseMode();
    order_->refilter(activeFilter());
    currentRow_ = recordCount() > 0 ? 0 : -1;
    bof_ = true;
    eof_ = recordCount() == 0;
    notifyDataSetChanged();
}

bool RecordSet::findFirst()
{
    settleForFind();
    return findFrom(0, 1);
}

// The current row is read only once the pending record is settled: storing it can move it in the
// order, and dropping a new one goes back to the record it was appended on.
bool RecordSet::findNext()
{
    settleForFind();
    return findFrom(currentRow_ + 1, 1);
}

bool RecordSet::findPrior()
{
    settleForFind();
    return findFrom(currentRow_ - 1, -1);
}

void RecordSet::settleForFind()
{
    requireActive();
    checkBrowseMode();
}

bool RecordSet::findFrom(int row, int step)
{
    for (; validRow(row); row += step) {
        // The expression is tested whether filtering is on or off; with no expression, the first
        // valid row matches.
        if (!filter_ || filter_->matches(*store_, order_->recordAt(row))) {
            eof_ = bof_ = false;
            moveTo(row, true);
            return true;
        }
    }
    return false;
}
