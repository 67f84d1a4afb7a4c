/*
 * Checks three promises on arbitrary bytes: a file that parses is written back byte for byte, an
 * edit of its first card reads back as typed, and the other cards stay as they were. Each breach
 * ends in qFatal.
 */
#include "desktop/addressbook/VCardFile.h"

using namespace zavo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    auto file = VCardFile::parse(bytes);
    if (!file)
        return 0;
    if (file->bytes() != bytes)
        qFatal("Reading has changed the file.");
    if (file->cards().isEmpty())
        return 0;

    LocalContact edited = file->cards().first().contact();
    edited.GivenName = "Zoë";
    // A semicolon separates the parts of a name, so this one has to be escaped to survive.
    edited.FamilyName = "O;Neil";
    edited.Phones = QStringList{"+1 555 0100"};
    file->card(0).setContact(edited);

    const auto again = VCardFile::parse(file->bytes());
    if (!again || again->cards().size() != file->cards().size())
        qFatal("An edit has changed the number of cards.");
    const LocalContact read = again->cards().first().contact();
    if (read.GivenName != edited.GivenName || read.FamilyName != edited.FamilyName || read.Phones != edited.Phones)
        qFatal("An edit does not read back.");
    // Starts at 1, as card 0 was edited.
    for (qsizetype index = 1; index < again->cards().size(); ++index) {
        if (again->cards()[index].bytes() != file->cards()[index].bytes())
            qFatal("An edit has reached another card.");
    }
    return 0;
}
