/*
 * Runs a handler and catches any std::exception it throws, showing its text, ended by
 * errorBoxText, in the error box titled with the application title.
 */
#include "platform/ui/handler_guard.h"

#include "platform/nif_error.h"
#include "platform/ui/ui_effects.h"

#include <exception>

void runGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        uiEffects().showError(applicationTitle(), errorBoxText(QString::fromUtf8(error.what())));
    }
}
