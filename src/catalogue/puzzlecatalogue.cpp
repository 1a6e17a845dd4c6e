// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzlecatalogue.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <array>

namespace {

// The two captions, which the screen shows in the language in effect.
[[maybe_unused]] constexpr const char* kCaptions[] = {
    QT_TRANSLATE_NOOP("PuzzleScreen", "crescendo"),
    QT_TRANSLATE_NOOP("PuzzleScreen", "decrescendo"),
};

// A function-local static, so the table is built once, on the first call, and kept until exit;
// row() hands out references into it. Each brace list fills PuzzleDefinition's fields in their
// declared order, from screenName through answersByLanguage. level and counting are left at 0 and
// nullopt, so each row's level comes from its number of dots and its counting from the classroom.
// The two byte arrays stay empty because the pictures are named resources. Form1 alone names a
// window icon, and Form4 alone has extra lines: two of them, crossing at (3960, 2160).
const std::array<PuzzleDefinition, PuzzleCatalogue::kRowCount>& rows()
{
    // Built on first use, never changed afterwards. One row a puzzle, laid out by hand.
    // clang-format off
    static const std::array<PuzzleDefinition, PuzzleCatalogue::kRowCount> table{{
    {
        QStringLiteral("Form1"), QStringLiteral("crescendo"), NumberingOrder::Crescendo,
        {{1200, 3720}, {2640, 1920}, {5880, 1920}, {7200, 3720}, {6480, 3840}, {6480, 6120}, {5880, 6120}, {5880, 4440}, {5280, 4440}, {5280, 6120}, {4560, 6120}, {1560, 6000}, {1680, 3720}},
        QStringLiteral("casa"), {1680, 240}, {8280, 1080}, {9480, 120},
        QStringLiteral(":/reveal/form1.svg"), {205, 113}, {720, 2040, 6675, 4575}, true,
        {}, QStringLiteral(":/icons/plimbora.svg"), {}, {}, {}, ScreenVariant::forCatalogueIndex(0), {},
    },
    {
        QStringLiteral("Form2"), QStringLiteral("decrescendo"), NumberingOrder::Decrescendo,
        {{7560, 4080}, {6120, 4080}, {5400, 3600}, {4320, 3480}, {3960, 3120}, {3000, 3360}, {2640, 3720}, {1200, 3840}, {600, 4560}, {840, 4920}, {6120, 5160}, {7200, 4320}},
        QStringLiteral("nave"), {1440, 600}, {8040, 1200}, {9240, 240},
        QStringLiteral(":/reveal/form2.svg"), {602, 233}, {240, 2760, 7590, 3135}, true,
        {}, QString(), {}, {}, {}, ScreenVariant::forCatalogueIndex(1), {},
    },
    {
        QStringLiteral("Form3"), QStringLiteral("decrescendo"), NumberingOrder::Decrescendo,
        {{1800, 6120}, {1800, 5400}, {1920, 4440}, {2880, 4080}, {3360, 4320}, {3360, 2640}, {5040, 2400}, {5280, 3360}, {5640, 4200}, {5640, 4920}, {5880, 5640}, {5040, 5760}, {2280, 6240}},
        QStringLiteral("scarpa"), {1800, 480}, {8040, 1200}, {9000, 120},
        QStringLiteral(":/reveal/form3.svg"), {292, 280}, {1680, 2280, 4380, 4200}, false,
        {}, QString(), {}, {}, {}, ScreenVariant::forCatalogueIndex(2), {},
    },
    {
        QStringLiteral("Form4"), QStringLiteral("crescendo"), NumberingOrder::Crescendo,
        {{1800, 4920}, {3840, 2640}, {6000, 4920}, {5520, 4920}, {5520, 6360}, {4440, 6360}, {4440, 5280}, {3840, 4800}, {3240, 5280}, {3240, 6360}, {2160, 6360}, {2160, 4920}},
        QStringLiteral("chiesa"), {1560, 360}, {7920, 1560}, {9120, 360},
        QStringLiteral(":/reveal/form4.svg"), {278, 310}, {1920, 1920, 4170, 4650}, false,
        {{3960, 1920, 3960, 2520}, {3720, 2160, 4200, 2160}}, QString(), {}, {}, {}, ScreenVariant::forCatalogueIndex(3), {},
    },
    {
        QStringLiteral("Form5"), QStringLiteral("crescendo"), NumberingOrder::Crescendo,
        {{3000, 6480}, {3000, 4680}, {3840, 2400}, {3840, 1920}, {4320, 1800}, {4800, 1920}, {4800, 2280}, {5280, 4320}, {5280, 6480}, {5280, 6960}, {4200, 7320}, {3120, 6960}},
        QStringLiteral("bottiglia"), {1920, 360}, {8160, 1200}, {9360, 240},
        QStringLiteral(":/reveal/form5.svg"), {115, 368}, {3120, 1920, 2325, 5520}, true,
        {}, QString(), {}, {}, {}, ScreenVariant::forCatalogueIndex(4), {},
    },
    {
        QStringLiteral("Form6"), QStringLiteral("crescendo"), NumberingOrder::Crescendo,
        {{3120, 3240}, {3720, 2760}, {3480, 2280}, {3960, 1920}, {3240, 1800}, {3240, 1440}, {3960, 1560}, {3840, 1200}, {4800, 1200}, {4920, 1920}, {5400, 3120}, {4560, 2040}, {4440, 2760}, {4920, 3240}, {5040, 7440}, {4200, 7920}, {3120, 7560}, {3120, 3600}},
        QStringLiteral("estintore"), {1920, 120}, {8280, 1440}, {9480, 480},
        QStringLiteral(":/reveal/form6.svg"), {153, 460}, {3240, 1080, 2295, 6900}, false,
        {}, QString(), {}, {}, {}, ScreenVariant::forCatalogueIndex(5), {},
    },
    {
        QStringLiteral("Form7"), QStringLiteral("crescendo"), NumberingOrder::Crescendo,
        {{3840, 6360}, {3360, 5520}, {3240, 4800}, {3840, 3720}, {2520, 3720}, {3720, 1560}, {4680, 1560}, {5880, 3720}, {4560, 3720}, {5160, 4800}, {5040, 5520}, {4680, 6360}},
        QStringLiteral("lampada"), {1560, 360}, {8040, 1200}, {9240, 240},
        QStringLiteral(":/reveal/form7.svg"), {227, 337}, {2640, 1680, 3405, 5055}, false,
        {}, QString(), {}, {}, {}, ScreenVariant::forCatalogueIndex(6), {},
    },
    {
        QStringLiteral("Form8"), QStringLiteral("crescendo"), NumberingOrder::Crescendo,
        {{3240, 6000}, {2880, 5280}, {3240, 4200}, {1800, 3840}, {3000, 2880}, {3840, 2640}, {4680, 2880}, {6240, 3840}, {5040, 4200}, {4560, 4080}, {4800, 5040}, {4800, 5520}, {4560, 5880}, {3720, 6000}},
        QStringLiteral("fungo"), {2160, 480}, {8160, 1200}, {9360, 240},
        QStringLiteral(":/reveal/form8.svg"), {307, 249}, {1440, 2160, 5685, 4815}, true,
        {}, QString(), {}, {}, {}, ScreenVariant::forCatalogueIndex(7), {},
    },
    {
        QStringLiteral("Form9"), QStringLiteral("decrescendo"), NumberingOrder::Decrescendo,
        {{3720, 7080}, {3720, 6000}, {3840, 3240}, {3480, 2520}, {3600, 1080}, {3840, 2520}, {3960, 1080}, {4200, 2520}, {4200, 1080}, {4440, 2520}, {4560, 1080}, {4680, 2520}, {4320, 3240}, {4440, 6000}, {4320, 7080}, {4080, 7560}},
        QStringLiteral("forchetta"), {1800, 120}, {7920, 1200}, {9240, 120},
        QStringLiteral(":/reveal/form9.svg"), {81, 432}, {3600, 1200, 1215, 6480}, false,
        {}, QString(), {}, {}, {}, ScreenVariant::forCatalogueIndex(8), {},
    },
    {
        QStringLiteral("Form10"), QStringLiteral("decrescendo"), NumberingOrder::Decrescendo,
        {{2880, 4800}, {1680, 2760}, {3600, 1800}, {6360, 1800}, {6960, 4320}, {5040, 4920}, {4800, 5640}, {5400, 6720}, {3600, 6720}, {4080, 4920}, {3360, 5040}},
        QStringLiteral("albero"), {1320, 360}, {7920, 1320}, {9240, 240},
        QStringLiteral(":/reveal/form10.svg"), {208, 216}, {1560, 1800, 5520, 5160}, true,
        {}, QString(), {}, {}, {}, ScreenVariant::forCatalogueIndex(9), {},
    },
    {
        QStringLiteral("Form11"), QStringLiteral("decrescendo"), NumberingOrder::Decrescendo,
        {{4800, 7440}, {5760, 6720}, {5760, 2880}, {2280, 1920}, {1440, 2400}, {1320, 6360}, {4680, 7920}, {4680, 3360}, {1680, 2520}},
        QStringLiteral("libro"), {2040, 480}, {8040, 1080}, {9360, 120},
        QStringLiteral(":/reveal/form11.svg"), {302, 403}, {1440, 2040, 4530, 6045}, false,
        {}, QString(), {}, {}, {}, ScreenVariant::forCatalogueIndex(10), {},
    },
    }};
    // clang-format on
    return table;
}

} // namespace

// Returns the row itself, not a copy, and it stays valid for the whole run. Worked levels: Form1
// has 13 dots, at most kLevelOneDots, so it is level 1. Form6 has 18 and Form9 has 16, so both are
// level 2. Rows with revealStretch false size revealRect to the picture at 15 twips a pixel:
// Form3's 4380 by 4200 twips is 292 by 280 pixels, its revealPictureSize. Stretched rows differ:
// Form1's 6675 by 4575 twips is 445 by 305 pixels, for a picture of 205 by 113.
const PuzzleDefinition& PuzzleCatalogue::row(int index)
{
    // Q_ASSERT is compiled out of release builds; there, at() still checks the bound and throws
    // std::out_of_range.
    Q_ASSERT(index >= 0 && index < kRowCount);
    // A Decrescendo row such as Form2 has 12 dots, so orderNumber gives dot 0 the number 11 and
    // dot 11 the number 0.
    return rows().at(static_cast<std::size_t>(index));
}
