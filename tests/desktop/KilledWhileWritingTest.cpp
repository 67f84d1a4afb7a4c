/*
 * Kills a process in the middle of writing a large text and checks that the old text can still be
 * read and a new one saved. The same test runs for each way of keeping a text, through a pair of
 * functions that write and read it. The dying write happens in a child process with a limit on
 * file size, while the parent looks at the shared folder afterwards.
 */
#include "desktop/addressbook/VCardAddressBook.h"
#include "desktop/services/PropertyFile.h"
#include "service/stores/LocalStores.h"
#include "tests/support/MemoryStores.h"
#include "tests/support/Wait.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace zavo::test {
namespace {

/// One text, kept in a folder. Each function opens the files afresh, as a new start does.
struct Keeper
{
    const char *name;
    void (*write)(const QString &folder, const QString &text);
    QString (*read)(const QString &folder);
};

MemoryCredentialStore credentials;

const Keeper keepers[] = {
    {"Store",
     [](const QString &folder, const QString &text) {
         await(LocalStores(folder, credentials).options().SaveUserOptions({.Name = "user", .Option0 = text}));
     },
     [](const QString &folder) {
         return await(LocalStores(folder, credentials).options().GetCurrentUserOptions("user")).Option0;
     }},
    {"Properties",
     [](const QString &folder, const QString &text) { PropertyFile(folder + "/p.json").setValue("key", text); },
     [](const QString &folder) { return PropertyFile(folder + "/p.json").value("key").toString(); }},
    {"AddressBook",
     [](const QString &folder, const QString &text) {
         VCardAddressBook book(folder);
         // An empty book gives a contact without a UID, which is then created. Later writes find
         // that card and update it, so there is never more than one.
         LocalContact contact = book.GetAllContacts().value(0);
         contact.GivenName = text;
         if (contact.UID.isEmpty())
             book.CreateContact(contact);
         else
             book.UpdateContact(contact);
     },
     [](const QString &folder) {
         const auto contacts = VCardAddressBook(folder).GetAllContacts();
         // A second card, such as a half-written one left behind, gives an empty text and so fails
         // the comparison.
         return contacts.size() == 1 ? contacts.first().GivenName : QString();
     }},
};

/// The kernel kills the process at the moment that a file would grow past this size.
void dieAt(rlim_t bytes)
{
    const rlimit size{bytes, bytes};
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_FSIZE, &size);
    // The process dies on purpose, so no core file is wanted.
    setrlimit(RLIMIT_CORE, &noCore);
    // With the signal ignored, the write would fail with an error instead of ending the process,
    // so the default action is put back.
    std::signal(SIGXFSZ, SIG_DFL);
}

} // namespace

struct KilledWhileWriting : testing::TestWithParam<Keeper>
{
};

TEST_P(KilledWhileWriting, LeavesTheOldContentsAndTheNextStartWorks)
{
    // The process that dies runs this test again from its start, and has to find the same folder.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Stays empty in the child, which inherits the variable. The folder is thus made and removed
    // by the parent alone.
    std::optional<QTemporaryDir> own;
    if (!qEnvironmentVariableIsSet("ZAVO_TEST_FOLDER"))
        qputenv("ZAVO_TEST_FOLDER", own.emplace().path().toUtf8());
    const QString folder = qEnvironmentVariable("ZAVO_TEST_FOLDER");
    // The next keeper must get a folder of its own, not the one this test is about to remove.
    const auto forget = qScopeGuard([] { qunsetenv("ZAVO_TEST_FOLDER"); });

    const Keeper &keeper = GetParam();
    const QString large(100'000, 'x');
    // The limits lie well below the 100,000 characters of the text, so the write is cut off at its
    // very start, early on, or past the middle.
    for (const rlim_t bytes : {1, 5'000, 60'000}) {
        // The child passes through here as well on its way to the dying write, so it too starts
        // from the old text.
        keeper.write(folder, "old");
        EXPECT_EXIT((dieAt(bytes), keeper.write(folder, large)), testing::KilledBySignal(SIGXFSZ), "");
        // Shortened, so that a failure does not print the whole large text.
        EXPECT_EQ(keeper.read(folder).left(10), "old") << bytes;
        // Whatever the killed write left in the folder must not get in the way of this one.
        keeper.write(folder, "new");
        EXPECT_EQ(keeper.read(folder), "new");
    }
}

// Each keeper gives one test, named after it.
INSTANTIATE_TEST_SUITE_P(, KilledWhileWriting, testing::ValuesIn(keepers),
                         [](const auto &info) { return info.param.name; });

} // namespace zavo::test
