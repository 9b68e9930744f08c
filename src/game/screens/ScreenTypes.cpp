/*
 * Registers the review dialog and its button handler by name; a static flag makes later calls
 * return at once.
 */
#include "game/screens/ScreenTypes.h"

#include "game/screens/ReviewDlg.h"
#include "platform/engine/TypeRegistry.h"

void RegisterScreenTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::TypeRegistry::Instance()
        .Register<ReviewDlg>("ReviewDlg")
        .Method("ButtonActSelect", &ReviewDlg::ButtonActSelect);
}
