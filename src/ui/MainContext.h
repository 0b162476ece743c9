#pragma once
// What a material tab needs from the main window. TFMain implements it; each tab gets a
// reference at construction.
#include <QString>

#include "analysis/model.h"
#include "design/report.h"
#include "scheme/document.h"

class QWidget;
class QImage;
class UserDialogs;

enum class Material { Concrete, Steel, Timber };

class MainContext {
  public:
    virtual ~MainContext() = default;

    // The scheme as typed and the model of the last rebuild.
    virtual const virmon::scheme::SchemeDocument& scheme() const = 0;
    virtual const virmon::analysis::BeamModel& beam() const = 0;
    // The locale's decimal separator.
    virtual char decimalSeparator() const = 0;

    // Empties the three visible report panes and the hidden report, clears all ready flags.
    virtual void clearAllReports() = 0;
    // The hidden full report of the last check, and its ready flag.
    virtual void setReport(Material material, const virmon::design::Report& report) = 0;
    virtual const virmon::design::Report& hiddenReport() const = 0;
    virtual bool isReady(Material material) const = 0;
    // A tab's inputs changed after its check: "Отчет" asks for a new calculation. Hosts
    // without a Word export have no flag to clear.
    virtual void clearReady(Material /*material*/) {}

    virtual UserDialogs& dialogs() = 0;
    // Installs the shared numeric key filter on an edit or an editable combo box.
    virtual void installNumericFilter(QWidget* input) = 0;
    // The scheme and diagram picture as it stands now (for the Word reports).
    virtual QImage schemePicture() const = 0;
    // Shows the dialog "Ограничения расчета" with the limits text of a material.
    virtual void showLimits(Material material) = 0;
};
