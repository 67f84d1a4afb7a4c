/*
 * Lets the address book and the property file write to a disk without any free space and checks
 * that the old contents survive. Each test saves once, fills the disk, tries to save again, then
 * makes room and shows that saving works once more. The two report the failure differently: the
 * book by an exception or an empty result, the property file by a warning. The disk is a tiny
 * mounted file system, and the tests are skipped where it cannot be mounted.
 */
#include "desktop/addressbook/VCardAddressBook.h"
#include "desktop/services/PropertyFile.h"
#include "service/transport/Failure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace zavo::test {

/// Takes the warnings, which would otherwise fail the test.
class Warnings
{
public:
    // The handler is a plain function without an object, so its state is static. One of these may
    // be alive at a time: a second would note take itself as the previous handler, and passing on
    // a message would never end.
    Warnings() { s_previous = qInstallMessageHandler(take); }
    ~Warnings() { qInstallMessageHandler(s_previous); }

    static QStringList taken() { return s_taken; }

private:
    static void take(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg)
            s_taken += message;
        else
            s_previous(type, context, message);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_taken;
};

/// A small file system of its own that the test fills up. Mounting it takes an administrator.
class FullDisk : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // Mounted over the temporary folder, so paths below it land on the small disk.
        if (::mount("tmpfs", QFile::encodeName(root.path()).constData(), "tmpfs", 0, "size=256k") != 0)
            GTEST_SKIP() << "No small file system can be mounted here (" << std::strerror(errno)
                         << "), so there is no disk to fill.";
        mounted = true;
    }

    void TearDown() override
    {
        // Detaching works even if a file there is still open. It has to happen before the
        // temporary folder is removed, which comes later, when the fixture is destroyed.
        if (mounted)
            ::umount2(QFile::encodeName(root.path()).constData(), MNT_DETACH);
    }

    void fill()
    {
        QFile filler(root.filePath("filler"));
        // Without a buffer, write() itself reports that the disk is full. At 4096 bytes a block,
        // 256k holds 64 blocks at most, so the loop ends soon.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }

    void makeRoom() { QFile::remove(root.filePath("filler")); }

    // A file that cannot be opened reads as empty.
    QByteArray read(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir root;
    bool mounted = false;
};

TEST_F(FullDisk, LeavesTheCardsAsTheyWereAndSaysSo)
{
    const QString folder = root.filePath("cards");
    VCardAddressBook book(folder);
    // Created while there is room; the returned contact carries the UID that names its file.
    LocalContact contact = book.CreateContact({.GivenName = "Ann", .FamilyName = "Old"}).value();
    const QString card = QDir(folder).filePath(contact.UID + ".vcf");
    const QByteArray before = read(card);
    fill();

    contact.FamilyName = "New";
    try {
        book.UpdateContact(contact);
        ADD_FAILURE() << "The edit was taken.";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QDir::toNativeSeparators(card) + " could not be saved: " + std::strerror(ENOSPC));
    }
    EXPECT_FALSE(book.CreateContact({.GivenName = "Bo"}));
    EXPECT_EQ(read(card), before);
    // Hidden files are listed too, so that a half-written or temporary file left behind would be
    // noticed.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{contact.UID + ".vcf"});

    makeRoom();
    book.UpdateContact(contact);
    // A new book reads the folder again, so the name comes from the disk and not from the memory
    // of the first.
    EXPECT_EQ(VCardAddressBook(folder).GetAllContacts().value(0).FamilyName, "New");
}

TEST_F(FullDisk, LeavesThePropertiesAsTheyWere)
{
    const QString path = root.filePath("properties.json");
    PropertyFile(path).setValue("key", "old");
    fill();
    {
        // Kept to this block, so that a warning at any other point still reaches the usual
        // handler.
        const Warnings warnings;
        PropertyFile(path).setValue("key", "new");
        EXPECT_TRUE(warnings.taken().join('\n').contains(std::strerror(ENOSPC)))
            << warnings.taken().join('\n').toStdString();
    }
    // Read through a new object, which knows just what the file holds.
    EXPECT_EQ(PropertyFile(path).value("key"), "old");

    makeRoom();
    PropertyFile(path).setValue("key", "new");
    EXPECT_EQ(PropertyFile(path).value("key"), "new");
}

} // namespace zavo::test
