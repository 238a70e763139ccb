/*
 * Opens a target on the desktop and reports failure in a message box.
 */
#include "app/desktop_open.h"

#include "platform/ui/ui_effects.h"

void openWithDesktop(const QString& target, const QString& failureLead)
{
    if (!uiEffects().openDocument(target))
        uiEffects().showMessage(failureLead + '"' + target + '"');
}
