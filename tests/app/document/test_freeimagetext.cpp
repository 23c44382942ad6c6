#include "document/freeimageio.h"

#include <gtest/gtest.h>

TEST(FreeImageMessages, TextFormWithAndWithoutFormat)
{
    struct SCase {
        FREE_IMAGE_FORMAT format;
        const char *message;
        const char *expected;
    };
    const SCase cases[] = {
        {FIF_PNG, "Datei zu kurz", "\n*** PNG Format\nDatei zu kurz\n ***\n"},
        {FIF_UNKNOWN, "unbekannt", "\n*** unbekannt\n ***\n"},
        {FIF_TIFF, nullptr, "\n*** TIFF Format\n\n ***\n"},
    };
    for (const SCase &c : cases)
        EXPECT_EQ(FreeImageErrorText(c.format, c.message), QString::fromLatin1(c.expected)) << c.expected;
}
