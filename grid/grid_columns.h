#pragma once
// The grid's own column collection: which field each column shows and how. A setting left unset
// takes the grid's or the field's default, so a column can be returned to its defaults setting by
// setting.
#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

struct GridColumn {
    QString fieldName;
    std::optional<QString> titleCaption; // default: the field's display label
    std::optional<int> width;            // pixels; default: from the field's display width
    std::optional<Qt::Alignment> alignment;
    std::optional<QColor> color;
    std::optional<QFont> font;
    std::optional<QColor> textColor;
    bool visible = true;
    std::optional<Qt::Alignment> titleAlignment;
    std::optional<QColor> titleColor;
    std::optional<QFont> titleFont;
    std::optional<QColor> titleTextColor;
};

// An empty collection means "one default column per visible field"; the grid's model resolves
// that. Every change is announced once through `changed`.
class GridColumns : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    int count() const { return static_cast<int>(columns_.size()); }
    bool isEmpty() const { return columns_.empty(); }
    const GridColumn& at(int index) const { return columns_.at(index); }
    const std::vector<GridColumn>& all() const { return columns_; }

    // Adds a column at the end and answers its index.
    int add(const GridColumn& column);
    void replace(int index, const GridColumn& column);
    void setAll(std::vector<GridColumn> columns);
    void clear();
    // Changes one column's width without announcing a change of layout.
    void setWidthQuietly(int index, int width);

signals:
    void changed();

private:
    std::vector<GridColumn> columns_;
};
