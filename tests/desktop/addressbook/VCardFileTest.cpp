/*
 * Checks that cards in many dialects and encodings are read into the same plain contact, and that
 * an edit changes no more bytes than it must. The samples pair raw bytes with the contact expected
 * from them; contactIn reads such bytes, and edited parses them, sets a contact on the first card
 * and returns the new bytes. Round trips through these two cover every sample, while the later
 * tests compare exact output for single rules.
 */
#include "desktop/addressbook/VCardFile.h"
#include "tests/desktop/addressbook/Cards.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace zavo::test {
namespace {

// QString(withMark, mark) repeats the mark once or not at all, as the bool serves as the count.
QByteArray utf16(const QByteArray &utf8, QStringConverter::Encoding encoding, bool withMark = true)
{
    return QStringEncoder(encoding).encode(QString(withMark, QChar::ByteOrderMark) + QString::fromUtf8(utf8));
}

struct Sample
{
    const char *form;
    QByteArray bytes;
    LocalContact contact;
};

QList<Sample> samples()
{
    // The label is wrong on purpose: these bytes become UTF-16, and the real encoding has to win
    // over what the card claims.
    const QByteArray zoe = card("N;CHARSET=Windows-1252:Öz;Zoë");
    const LocalContact zoeRead{0, "", "Zoë", "Öz"};
    // Several forms hide a telephone that is none. In the first, " TEL:BBBB" continues the photo
    // and "\nTEL:9" is an escape within the note; in the first 2.1 card, "TEL:6=" continues the
    // note after a soft break. The agent's TEL:2 belongs to a nested card. An empty TEL adds no
    // phone. A name given only as FN is split at its last space, so "Mary Ann Lee" becomes "Mary
    // Ann" and "Lee".
    return {
        {"groups, escapes and a photo",
         card("UID:u1\nN:Berg\\; Co\\, Ltd;Ann;B\\\\;Dr.;\nitem1.TEL;type=pref:+46 1\nitem1.X-ABLabel:Boat\nTEL:\n"
              "PHOTO;ENCODING=b:AAAA\n TEL:BBBB\nNOTE:a\\nTEL:9\nitem2.EMAIL:ann@example.org"),
         {0, "u1", "Ann", "Berg; Co, Ltd", "B\\", {"+46 1"}, {"ann@example.org"}}},
        {"folds in a character and in a name",
         card("N:M\xC3\n \xBCller;Jo\nEM\n\tAIL:jo@exam\n ple.org"),
         {0, "", "Jo", "Müller", "", {}, {"jo@example.org"}}},
        {"4.0 with URIs and quoted parameters",
         card("UID:urn:uuid:1\nN:Ito;Ken;;;\nTEL;VALUE=uri;LABEL=\"a:b;c\":tel:+81-3", "4.0"),
         {0, "urn:uuid:1", "Ken", "Ito", "", {"+81-3"}}},
        {"2.1 with soft breaks and a photo",
         card("N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:G=C3=\n=BCl;Ay=C5=9Fe\nPHOTO;BASE64:\nAAAA\nBBBB\n\n"
              "TEL;CELL:5\nNOTE;QUOTED-PRINTABLE:call=\nTEL:6=",
              "2.1"),
         {0, "", "Ayşe", "Gül", "", {"5"}}},
        {"2.1 with a fold and an agent",
         card("AGENT:\nBEGIN:VCARD\nN:Aide;Al\nTEL:2\nEND:VCARD\nN:van\n Dam;Bo\nTEL:1", "2.1"),
         {0, "", "Bo", "van Dam", "", {"1"}}},
        {"Latin-1", card("N;CHARSET=iso-8859-1;QUOTED-PRINTABLE:=D6z;Zo=EB", "2.1"), zoeRead},
        {"Windows-1252",
         card("N;CHARSET=Windows-1252:O\x92Neil;\x8Aime \x80\x9F", "2.1"),
         {0, "", "Šime €Ÿ", "O’Neil"}},
        {"unlabelled 8-bit text", card("N:\xD6z;Zo\xEB"), zoeRead},
        {"an unknown character set", card("N;CHARSET=x-none:Öz;Zoë"), zoeRead},
        {"UTF-16LE", utf16(zoe, QStringConverter::Utf16LE), zoeRead},
        {"UTF-16BE", utf16(zoe, QStringConverter::Utf16BE), zoeRead},
        {"UTF-16 without a mark", utf16(zoe, QStringConverter::Utf16LE, false), zoeRead},
        {"a mark, LF and lower case",
         "\xEF\xBB\xBF"
         "begin:vcard\nn:Öz;Zoë\nend:vcard",
         zoeRead},
        {"CR", card("N:Öz;Zoë").replace("\n", ""), zoeRead},
        {"only a formatted name", card("FN:Mary Ann Lee"), {0, "", "Mary Ann", "Lee"}},
        {"only a company", card("N:;;;;\nORG:Acme;Sales"), {0, "", "Acme"}},
    };
}

LocalContact contactIn(const QByteArray &bytes)
{
    const auto file = VCardFile::parse(bytes);
    const bool holdsOneCard = file && file->cards().size() == 1;
    EXPECT_TRUE(holdsOneCard) << bytes.toStdString();
    // After a failed expectation a default contact goes back, so the caller's comparison goes on
    // instead of reading a card that isn't there.
    return holdsOneCard ? file->cards().first().contact() : LocalContact();
}

QByteArray edited(const QByteArray &bytes, const LocalContact &contact)
{
    VCardFile file = VCardFile::parse(bytes).value();
    file.card(0).setContact(contact);
    return file.bytes();
}

} // namespace

TEST(VCardFile, ReadsEveryFormAndWritesItBackUnchanged)
{
    for (const Sample &sample : samples()) {
        SCOPED_TRACE(sample.form);
        EXPECT_EQ(contactIn(sample.bytes), sample.contact);
        // Setting the contact that was just read must not alter a byte, so values that are
        // unchanged may not be written anew.
        EXPECT_EQ(edited(sample.bytes, sample.contact), sample.bytes);
    }
}

TEST(VCardFile, AnyTextSurvivesAnEditOfEveryForm)
{
    for (const Sample &sample : samples()) {
        SCOPED_TRACE(sample.form);
        // Text that each form could mistake for its own syntax: "=41" and "%41" would decode to
        // "A", and separators, backslashes and a literal "\n" need escaping. The repeats force
        // long lines to be broken, and the phone given twice must come back twice. The UID stays
        // that of the sample.
        const LocalContact typed{0,      sample.contact.UID,  QString("Åsa 李😀 =41").repeated(20), "a;b,c:d\\n\\",
                                 "%41=", {"1,2;3", "5", "5"}, {QString(200, 'x') + "@example.org"}};
        EXPECT_EQ(contactIn(edited(sample.bytes, typed)), typed);
    }
}

TEST(VCardFile, RefusesWhatItCouldNotWriteBack)
{
    const QByteArray whole = card("FN:Ann");
    // Without its last six bytes the second card ends in "END:V" and is never closed.
    EXPECT_FALSE(VCardFile::parse(whole + whole.chopped(6)));
    // A card directly inside another is refused, unlike the one in the samples that is the value
    // of an AGENT.
    EXPECT_FALSE(VCardFile::parse("BEGIN:VCARD\r\nFN:Bo\r\n" + whole + "END:VCARD\r\n"));
    // The extra byte is half a UTF-16 unit, which could not be written back.
    EXPECT_FALSE(VCardFile::parse(utf16(whole, QStringConverter::Utf16LE) + 'x'));
}

TEST(VCardFile, AnEditKeepsOtherPropertiesAndTheLabelsOfWhatStays)
{
    const QByteArray before = card("N;LANGUAGE=sv;SORT-AS=Berg:Berg;Ann;Eva,Li;Dr.;PhD\nFN:Ann\nTEL;TYPE=HOME:1\n"
                                   "item1.TEL:2\nitem1.X-ABLabel:Boat\nitem2.TEL:3\nitem2.X-ABLabel:Hut\n"
                                   "PHOTO;ENCODING=b:AA\n BB\nEMAIL;TYPE=WORK:a@x\nEMAIL;TYPE=HOME:b@x");
    // Phones 1 and 3 stay and keep their labels. 9 takes the place of 2 without inheriting "Boat",
    // and 4, having no place to take, goes to the end. The swapped e-mail addresses take their
    // TYPE along. SORT-AS goes, as it named the old family name, while LANGUAGE stays. The comma
    // in "Eva,Li" separates two names in N and is plain text in FN, so it is escaped there alone.
    EXPECT_EQ(edited(before, {0, "", "Ann", "Ek", "Eva,Li", {"1", "9", "3", "4"}, {"b@x", "a@x"}}),
              card("N;LANGUAGE=sv:Ek;Ann;Eva,Li;Dr.;PhD\nFN:Dr. Ann Eva\\,Li Ek PhD\nTEL;TYPE=HOME:1\n"
                   "TEL:9\nitem2.TEL:3\nitem2.X-ABLabel:Hut\n"
                   "PHOTO;ENCODING=b:AA\n BB\nEMAIL;TYPE=HOME:b@x\nEMAIL;TYPE=WORK:a@x\nTEL:4"));
}

TEST(VCardFile, AnEditIsWrittenInTheFilesOwnManner)
{
    const LocalContact zoe{0, "", "Zoë", "Ek"};
    // Both lines are pure ASCII and name their character set, so they read the same whatever bytes
    // surround them.
    const QByteArray labelled = "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Ek;Zo=C3=AB;;;\n"
                                "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Zo=C3=AB=20Ek";
    EXPECT_EQ(edited(card("N;CHARSET=ISO-8859-1;QUOTED-PRINTABLE:=D6z;Al", "2.1"), zoe), card(labelled, "2.1"));
    // The lone byte E9 is not valid UTF-8, so bare UTF-8 in the name would leave the file in two
    // encodings. The note keeps its byte, and the new lines carry labels.
    EXPECT_EQ(edited(card("NOTE:\xE9\nN:Ek;Al"), zoe), card("NOTE:\xE9\n" + labelled));

    // Here the file's encoding can hold the text as it is: no labels are needed, and the bare LF
    // and the UTF-16 byte order are kept.
    const QByteArray before = card("N:Ek;Al").replace("\r", "");
    const QByteArray after = card("N:Ek;Zoë;;;\nFN:Zoë Ek").replace("\r", "");
    EXPECT_EQ(edited(before, zoe), after);
    EXPECT_EQ(edited(utf16(before, QStringConverter::Utf16BE), zoe), utf16(after, QStringConverter::Utf16BE));
}

TEST(VCardFile, ADanglingSoftBreakDoesNotSwallowWhatIsAdded)
{
    // The final "=" joins the next line to the note. The empty line added after it is what gets
    // joined, so TEL starts a line of its own.
    EXPECT_EQ(edited(card("FN:Al\nNOTE;QUOTED-PRINTABLE:hi=", "2.1"), {0, "", "Al", "", "", {"1"}}),
              card("FN:Al\nNOTE;QUOTED-PRINTABLE:hi=\n\nTEL:1", "2.1"));
}

TEST(VCardFile, LongLinesAreFoldedBetweenCharacters)
{
    // The repeated group takes 1 + 4 + 2 = 7 bytes, so folds at a fixed width would soon land
    // inside a character.
    for (const QByteArray &line : edited(card("FN:A"), {0, "", QString("a😀ü").repeated(90), "B"}).split('\n')) {
        // Trimming removes the CR but also the space that starts a folded line, which counts
        // towards the 75 bytes and is added back.
        EXPECT_LE(line.trimmed().size() + line.startsWith(' '), 75);
        EXPECT_TRUE(line.isValidUtf8());
    }
}

TEST(VCardFile, NothingTypedAddsAProperty)
{
    for (const char *version : {"2.1", "3.0", "4.0"}) {
        // A CRLF, a lone LF and a lone CR each turn into one space, so "URL:x", "END:VCARD" and
        // "UID:b" stay part of a value and never begin a line.
        EXPECT_EQ(edited(card("FN:A", version), {0, "", "A\r\nURL:x", "B", "", {"1\nEND:VCARD"}, {"a\rUID:b"}}),
                  card("FN:A URL:x B\nN:B;A URL:x;;;\nTEL:1 END:VCARD\nEMAIL:a UID:b", version));
    }
}

} // namespace zavo::test
