#include "platform/nif_error.h"
#include "platform/ui/handler_guard.h"
#include "support/recording_ui_effects.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

TEST(ErrorBoxText, AppendsAPeriodOnlyAfterCharactersAboveThePeriod)
{
    EXPECT_EQ(errorBoxText("'A' is not a valid integer value"),
              "'A' is not a valid integer value.");
    EXPECT_EQ(errorBoxText("Done."), "Done.");
    EXPECT_EQ(errorBoxText("Datos de solo lectura!!"), "Datos de solo lectura!!");
    EXPECT_EQ(errorBoxText("ends with a dash-"), "ends with a dash-");
    EXPECT_EQ(errorBoxText("cifra 0"), "cifra 0.");
    EXPECT_EQ(errorBoxText(""), "");
}

TEST(HandlerGuard, ShowsTheEscapedErrorTitledWithTheApplicationAndStopsTheHandler)
{
    RecordingUiEffects ui;
    QCoreApplication::setApplicationName("Título");
    bool afterThrow = false;
    runGuarded([&] {
        throw NifError("'A' is not a valid integer value");
        afterThrow = true;
    });
    EXPECT_FALSE(afterThrow);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].kind, "error");
    EXPECT_EQ(ui.boxes[0].title, "Título");
    EXPECT_EQ(ui.boxes[0].text, "'A' is not a valid integer value.");
}

TEST(HandlerGuard, ShowsNothingWhenTheHandlerSucceeds)
{
    RecordingUiEffects ui;
    runGuarded([] {});
    EXPECT_TRUE(ui.boxes.empty());
}
