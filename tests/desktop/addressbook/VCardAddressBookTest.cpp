/*
 * Runs the address book against real files in a temporary folder and checks both what it returns
 * and which bytes it leaves on disk. Tests put files in place with write, act through the member
 * book, and compare the outcome with read. Links are looked up through a book built afresh, so
 * they must be found from the files alone. The folder is missing until write or the book itself
 * creates it.
 */
#include "desktop/addressbook/VCardAddressBook.h"
#include "service/transport/Failure.h"
#include "tests/desktop/addressbook/Cards.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace zavo::test {

class AddressBook : public testing::Test
{
protected:
    void write(const QString &name, const QByteArray &bytes)
    {
        QDir().mkpath(folder);
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray read(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString path(const QString &name) const { return folder + '/' + name; }

    /// What a link finds after a restart.
    LocalContact linked(const QString &uid) const
    {
        // A contact that isn't found leaves the list empty, and value(0) then gives a default
        // contact, which tests compare with LocalContact().
        return VCardAddressBook(folder).GetContactsWithIDs({0}, {uid}).value(0);
    }

    QStringList names()
    {
        QStringList names;
        for (const LocalContact &contact : book.GetAllContacts())
            names += contact.DisplayName();
        return names;
    }

    /// Edits the contacts one after another, and checks each time that every link still finds its own.
    void editInTurn(QList<LocalContact> &contacts)
    {
        for (qsizetype i = 0; i < contacts.size(); ++i) {
            // The list entry itself is changed, so the inner loop expects the new name from
            // contacts already edited and the old one from those still to come.
            contacts[i].FamilyName = "Edited" + QString::number(i);
            book.UpdateContact(contacts[i]);
            for (const LocalContact &contact : contacts)
                EXPECT_EQ(linked(contact.UID), contact);
        }
    }

    // The order of these three counts: folder is derived from root, and book from folder.
    QTemporaryDir root;
    QString folder = root.filePath("data/contacts");
    VCardAddressBook book{folder};
};

TEST_F(AddressBook, AMissingFolderIsEmptyUntilTheFirstContactCreatesItPrivately)
{
    EXPECT_TRUE(book.GetAllContacts().isEmpty());
    EXPECT_FALSE(QFile::exists(folder));

    // The UID and the given name both try to climb out of the folder. The file must be named after
    // the UID that comes back, and entryList gives bare names, so a UID still holding "../" could
    // not match. In the card the text stays as typed.
    const LocalContact created = book.CreateContact({5, "../../out", "../Ann", "Ek", "", {"1"}, {"a@x"}}).value();

    const QString name = created.UID + ".vcf";
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{name});
    EXPECT_EQ(read(name), card("N:Ek;../Ann;;;\nFN:../Ann Ek\nUID:" + created.UID.toUtf8() + "\nTEL:1\nEMAIL:a@x"));
    EXPECT_EQ(linked(created.UID), created);
    for (const QString &made : {folder, path(name)})
        EXPECT_FALSE(QFile::permissions(made).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(AddressBook, ListsThePeopleOfTheReadableFilesByNameAndFollowsChanges)
{
    // One file may hold several people, and the group card among them is not listed. Sorting
    // ignores case: by character code "anna" would come after "Bo" and "Cy".
    write("all.VCF", card("FN:Cy") + card("FN:anna") + card("KIND:group\nFN:Team", "4.0"));
    write("bo.vcard", card("FN:Bo"));
    // The second card has no end, so the whole file is passed over, even the complete card for
    // Cut.
    write("cut.vcf", card("FN:Cut") + "BEGIN:VCARD\r\n");
    write("notes.txt", card("FN:Text"));
    EXPECT_EQ(names(), (QStringList{"anna", "Bo", "Cy"}));

    write("bo.vcard", card("FN:Dora"));
    QFile::remove(path("all.VCF"));
    EXPECT_EQ(names(), QStringList{"Dora"});
}

TEST_F(AddressBook, ReadsOnlyRegularFilesOfASaneSizeAndSkipsTheRestQuietly)
{
    write("ann.vcf", card("FN:Ann"));
    write("real.txt", card("FN:Bo"));
    // A link to a regular file is followed, whatever the name of its target. The devices below
    // would supply bytes without end, and opening a fifo to read can block until someone writes,
    // so the kind of file has to be known before it is read.
    ASSERT_TRUE(QFile::link(path("real.txt"), path("bo.vcf")));
    ASSERT_TRUE(QFile::link("/dev/zero", path("zero.vcf")));
    ASSERT_TRUE(QFile::link("/dev/urandom", path("random.vcf")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.vcf")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(path("fifo.vcf"), path("to-fifo.vcf")));
    write("sparse.vcf", card("FN:Huge"));
    // 4 GiB, without taking up that much disk. The cast comes before the shift, as 4 << 30 does
    // not fit a 32-bit int.
    ASSERT_TRUE(QFile(path("sparse.vcf")).resize(qint64(4) << 30));

    EXPECT_EQ(names(), (QStringList{"Ann", "Bo"}));
}

TEST_F(AddressBook, LinksAreFoundByUidAndCarryTheirOwnKeys)
{
    write("all.vcf", card("UID:a\nFN:Ann") + card("UID:b\nFN:Bo") + card("FN:Cy"));
    // Keys and UIDs are paired by position: "b" carries 1 and "a" carries 4. "gone" and the empty
    // UID yield no entry, although Cy's card has no UID either. The result follows the order of
    // the request, not that of the file.
    EXPECT_EQ(book.GetContactsWithIDs({1, 2, 3, 4}, {"b", "gone", "", "a"}),
              (QList<LocalContact>{{1, "b", "Bo"}, {4, "a", "Ann"}}));
}

TEST_F(AddressBook, AnUpdateLeavesTheRestOfTheFileAndItsPermissions)
{
    // Neighbours that any tidying would alter: a group, a blank line, a name with a raw 8-bit byte
    // and a stray line ending in a bare LF.
    const QByteArray others = card("KIND:group", "4.0") + "\r\n" + card("N:\xD6z;Al", "2.1") + "stray\n";
    write("all.vcf", others + card("UID:../a\nFN:Ann Ek\nTEL:1") + others);
    // Reading by the group is more than a newly created file grants, so permissions lost in a
    // rewrite would show.
    QFile::setPermissions(path("all.vcf"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const auto permissions = QFile::permissions(path("all.vcf"));

    book.UpdateContact({0, "../a", "Ann", "Ek", "", {"2"}});

    EXPECT_EQ(read("all.vcf"), others + card("UID:../a\nFN:Ann Ek\nTEL:2") + others);
    EXPECT_EQ(QFile::permissions(path("all.vcf")), permissions);
    EXPECT_EQ(book.GetContactsWithIDs({1}, {"../a"}).value(0).Phones, QStringList{"2"});
}

TEST_F(AddressBook, FailedWritesAreReportedAndChangeNothing)
{
    write("ann.vcf", card("UID:a\nFN:Ann"));
    // Listing makes the book read the file while it is still whole; the update then meets the cut
    // one.
    ASSERT_EQ(names(), QStringList{"Ann"});
    const QByteArray cut = read("ann.vcf") + "BEGIN:VCARD\r\n";
    write("ann.vcf", cut);

    EXPECT_THROW(book.UpdateContact({0, "a", "Bo"}), Error);
    // A file stands where the folder should be, so nothing can be created in it. Creating reports
    // failure by an empty result, updating by an Error.
    EXPECT_FALSE(VCardAddressBook(path("ann.vcf")).CreateContact({0, "", "Bo"}));
    EXPECT_EQ(read("ann.vcf"), cut);

    // No room is left in this name for the suffix of the temporary file, which stops even an administrator.
    const QString longest = QString(251, 'n') + ".vcf";
    write(longest, card("UID:c\nFN:Cy"));
    // The name is 251 + 4 = 255 characters long, the limit of common file systems. Ann is not
    // listed, because her file is still cut.
    ASSERT_EQ(names(), QStringList{"Cy"});
    EXPECT_THROW(book.UpdateContact({0, "c", "Bo"}), Error);
    EXPECT_EQ(read(longest), card("UID:c\nFN:Cy"));
}

TEST_F(AddressBook, TwinsWithoutAUidKeepTheirIdentifiersThroughEdits)
{
    // One twin lacks the UID line and the next has an empty one; neither gives an identifier to go
    // by.
    write("a.vcf", card("FN:Jo Ek\nNOTE:1") + card("FN:Jo Ek\nUID:\nNOTE:2"));
    write("b.vcf", card("FN:Jo Ek\nNOTE:3"));
    QList<LocalContact> twins = book.GetAllContacts();
    ASSERT_EQ(twins.size(), 3);

    // Now the second card of a.vcf is edited before the first, so an identifier that merely
    // counted twins would slip.
    twins.swapItemsAt(0, 1);
    editInTurn(twins);

    EXPECT_TRUE(read("b.vcf").contains("Edited2"));
    // The file had one UID line, the empty one. Two after the edits means that it was filled in
    // rather than doubled, and that the other card gained its own.
    EXPECT_EQ(read("a.vcf").count("UID:"), 2);
}

TEST_F(AddressBook, ACardWithoutAUidIsStillFoundAfterANewExport)
{
    write("old.vcf", card("FN:Jo Ek\nTEL:1") + card("FN:Jo Ek\nTEL:2"));
    const QList<LocalContact> before = book.GetAllContacts();
    ASSERT_EQ(before.size(), 2);

    QFile::remove(path("old.vcf"));
    // File name, position and REV all differ from the old export, yet the identifier must still
    // match. The twin with TEL:1 is gone, and its link must find nothing rather than the namesake.
    write("new.vcf", card("FN:Al") + card("FN:Jo Ek\nTEL:2\nREV:2024-01-01"));

    EXPECT_EQ(linked(before[0].UID), LocalContact());
    EXPECT_EQ(linked(before[1].UID), before[1]);
}

TEST_F(AddressBook, CardsThatShareAUidStayApart)
{
    write("a.vcf", card("UID:x\nFN:Ann") + card("UID:x\nFN:Bo"));
    write("b.vcf", card("UID:x\nFN:Cy"));
    QList<LocalContact> contacts = book.GetAllContacts();
    ASSERT_EQ(contacts.size(), 3);

    editInTurn(contacts);
    // The file keeps the shared UID x, although the contact's own identifier has to tell it apart
    // from the other two.
    EXPECT_EQ(read("b.vcf"), card("UID:x\nFN:Cy Edited2\nN:Edited2;Cy;;;"));

    QFile::remove(path("a.vcf"));
    // The link must hold even when the cards it had to be told apart from have disappeared.
    EXPECT_EQ(linked(contacts[2].UID), contacts[2]);
}

TEST_F(AddressBook, ALaterDuplicateNeverTurnsALinkIntoAnotherPerson)
{
    write("m.vcf", card("UID:x\nFN:Bo"));
    write("copy.vcf", card("UID:x\nFN:Bo"));
    // Two equal cards leave no doubt about the person, so the link is answered.
    EXPECT_EQ(linked("x").GivenName, "Bo");

    write("a.vcf", card("UID:x\nFN:Ann"));
    // Ann's card claims the same UID, and her file comes first by name. Finding nobody is
    // preferred to finding the wrong person.
    EXPECT_EQ(linked("x"), LocalContact());

    // x.vcf is the name CreateContact would give a contact with the UID x, and under it Bo's card
    // settles the link again.
    QFile::rename(path("m.vcf"), path("x.vcf"));
    EXPECT_EQ(linked("x").GivenName, "Bo");
}

} // namespace zavo::test
