#pragma once
// A colour picker of the column setup dialog: a drop-down list of the shared colour table's 44
// fixed colours and, last, one custom colour (the table entry `customEntry`), each drawn as a
// framed swatch.
#include "platform/ui/color_table.h"

#include <QComboBox>

inline constexpr int kCustomColorPosition = kFixedColorCount;

class GridSetupColorPicker : public QComboBox {
    Q_OBJECT
public:
    GridSetupColorPicker(int customEntry, QWidget* parent = nullptr);

    // The table entry a position of the list stands for.
    int tableEntry(int position) const;
    ColorValue selectedValue() const;
    // Selects the first fixed colour equal to the value, or else the custom colour.
    void selectValue(ColorValue value);
    ColorValue customColor() const;
    void setCustomColor(ColorValue value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int customEntry_;
};
