/*
 * Builds the main window and destroys it again.
 */
#include "app/nif_main.h"

#include <gtest/gtest.h>

TEST(MainWindow, CanBeCreated)
{
    TfNIFMain window;
}
