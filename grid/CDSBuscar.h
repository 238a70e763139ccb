#pragma once
// TfCDSBuscar: the modal search and replace dialog a grid opens over its selected field. Its
// first page steps the record set's current record from match to match of a value, hiding no
// record; the other two, for text fields only, replace a piece of text in the field of every
// record or add text at its start or end.
#include "grid/search_decisions.h"

#include <QDialog>
#include <memory>

class QKeyEvent;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolBar;
class QToolButton;
class RecordField;

class TfCDSBuscar : public QDialog {
    Q_OBJECT
public:
    // The dialog for the field, owned by `owner`; nullptr, once the user has been told, when
    // fields of that type cannot be searched.
    static std::unique_ptr<TfCDSBuscar> CreateBuscar(QWidget* owner, RecordField& acampo);
    ~TfCDSBuscar() override;

    RecordField& campo() const { return campo_; }
    TTipoFiltro tipo() const { return tipo_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TfCDSBuscar(QWidget* owner, RecordField& acampo, TTipoFiltro tipo);
    void buildLayout();
    QWidget* buildSearchPage();
    QWidget* buildReplacePage();
    QWidget* buildAppendPage();
    void setUpValueEdit();
    void connectHandlers();
    void watchKeys();

    void eBuscarChange();
    void eBuscarExit();
    bool eBuscarKeyPress(QKeyEvent* event);
    void tbNextClick(QToolButton* sender);
    void startSearch();
    void btReemplazarClick();
    void btAnadirClick();
    bool FormKeyUp(QKeyEvent* event);

    RecordField& campo_;
    TTipoFiltro tipo_;
    bool buscando_ = false; // a search under way: the next press steps on

    QTabWidget* pcBuscar;
    QLineEdit* eBuscar;
    QToolBar* tbBuscar;
    QToolButton* tbNext;
    QToolButton* tbPrior;
    QLineEdit* eTextoBuscado;
    QLineEdit* eTextoNuevo;
    QPushButton* btReemplazar;
    QLineEdit* eAppendTInicio;
    QLineEdit* eAppendTFin;
    QPushButton* btAnadir;
};
