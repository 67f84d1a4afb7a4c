/*
 * Derives an item's kind, caption and colours from its codes. The class letter and the sort order
 * are read separately, but both draw on the same four colours.
 */
#include "app/Views/analysis/ItemClass.h"

#include "service/Resources/Lang.h"
#include "service/records/Note.h"

namespace zavo {

namespace {

constexpr QColor green(0x6F, 0xC3, 0x87);
constexpr QColor amber(0xFF, 0xCF, 0x53);
constexpr QColor blue(0x7B, 0xA8, 0xF9);
constexpr QColor red(0xF1, 0x7C, 0x71);

} // namespace

bool isGroupHeader(const ZAVOStrings &item)
{
    // Both ends count, so 951 and 960 are headers. Product pages use the same header codes,
    // without ProductCodeOffset.
    return item.Opptype >= OpptypeCode::FirstGroupHeader && item.Opptype <= OpptypeCode::LastGroupHeader;
}

ItemClass ItemClass::of(const ZAVOStrings &item)
{
    const QString &code = item.OppClass;
    // The last letter is the class, as a first of two is a text colour. An empty or longer code is
    // handled as X: a note without a caption, in the default grey.
    switch (code.size() == 1 || code.size() == 2 ? code.back().unicode() : u'X') {
    case u'S':
        return {NoteKind::Strength, Lang::Strength(), green};
    case u'W':
        return {NoteKind::Weakness, Lang::Weakness(), amber, true};
    case u'O':
        return {NoteKind::Opportunity, Lang::Opportunity(), blue, true};
    case u'T':
        return {NoteKind::Threat, Lang::Threat(), red};
    case u'N':
        return {NoteKind::Note, Lang::Note()};
    case u'X':
        return {NoteKind::Note};
    default:
        return {NoteKind::Weakness};
    }
}

QColor SortOrderColour(qint64 sortOrder)
{
    switch (sortOrder) {
    case 1:
        return green;
    case 20:
        return amber;
    case 30:
        return blue;
    case 60:
        return red;
    default:
        // An invalid colour tells the caller to use the item's own background.
        return {};
    }
}

} // namespace zavo
