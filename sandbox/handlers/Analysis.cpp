/*
 * Answers requests for the analysis of one customer or product and lets a user hide single items
 * of it. items() runs the sections from analyse() and then the notes through an ItemList, which
 * drops and counts what the user has hidden and shapes the rest into rows. hideItem() and
 * showAllItems() write the same hidden_items table that the list reads when it is built, so a
 * change shows in the next reply.
 */
#include "sandbox/core/Reply.h"
#include "sandbox/handlers/Endpoints.h"
#include "sandbox/handlers/Rules.h"
#include "sandbox/handlers/Side.h"

namespace zavo::sandbox {
namespace {

constexpr int noteType = 900;
constexpr int notesHeaderType = 901;
constexpr int notesSortOrder = 90;
constexpr int productTypeOffset = 200;

/// The rows of one reply, less those that the user has hidden.
class ItemList
{
public:
    ItemList(const Side &side, const Call &call, const QString &code)
        : m_side(side)
        , m_hidden(call.database
                       .query("SELECT type, related FROM hidden_items WHERE user = :user AND subject = :code",
                              {{":user", call.user}, {":code", code}})
                       .rows)
    {
    }

    // The type is shifted before the hidden check, because hidden items are matched by the type
    // that row() sends out. On the product side an item of type 5 goes out, and is looked up, as
    // 205. The header's own type is not shifted.
    void add(const Section &section)
    {
        // Members are gathered first, since the header depends on how many are left after hiding:
        // of three items with two hidden, one row goes out and no header.
        Rows members;
        for (Item item : section.items) {
            item.type += m_side.isCustomers() ? 0 : productTypeOffset;
            if (!countIfHidden(item))
                members.append(row(item, section.itemClass));
        }
        // The client leaves a lone member unfolded, where a header would only mislead.
        if (section.headerType != 0 && members.size() > 1)
            m_rows.append(row({section.headerType, section.header}, section.itemClass));
        m_rows += members;
    }

    // Notes share one sort order and differ by class: letter 'O' gives "GO". Their types are not
    // shifted, so they are the same on both sides.
    void addNote(const Item &item, QChar classLetter)
    {
        if (!countIfHidden(item))
            m_rows.append(row(item, {notesSortOrder, QString("G") + classLetter}));
    }

    QList<Table> tables() const
    {
        return {{{"opptype", "sortorder", "description", "BackColour", "TextColour", "Oppclass", "prelated", "crelated",
                  "Cname"},
                 m_rows},
                {{"Except"}, {{m_hiddenCount}}}};
    }

private:
    bool countIfHidden(const Item &item)
    {
        // The order in this list must match the columns of the SELECT in the constructor, type
        // before related.
        const bool hidden = m_hidden.contains(QVariantList{item.type, item.related});
        m_hiddenCount += hidden;
        return hidden;
    }

    // An item is hidden by its type and "prelated" alone, so on the product side that holds the customer's code too.
    QVariantList row(const Item &item, const ItemClass &itemClass) const
    {
        const QString background = item.type == notesHeaderType ? "LightGray"
                                   : item.type == noteType      ? "#FCFBE0"
                                                                : "White";
        // A note carries its own id in "related", so it must not be passed on as a customer code.
        const QString customer = m_side.isCustomers() || item.type == noteType ? "" : item.related;
        return {item.type,      itemClass.sortOrder, item.text, background,      "Black",
                itemClass.code, item.related,        customer,  item.relatedName};
    }

    const Side &m_side;
    Rows m_hidden;
    Rows m_rows;
    int m_hiddenCount = 0;
};

QByteArray items(const Side &side, const Call &call)
{
    const QString code = side.codeIn(call);
    ItemList list(side, call, code);
    for (const Section &section : analyse(side, call, code))
        list.add(section);

    list.addNote({notesHeaderType, "Notes"}, 'N');
    // The kind picks its letter by place: 0 gives 'S' and 4 gives 'N'. The call to front() below
    // needs a letter, so kind must stay within 0 to 4.
    const Table notes = call.database.query(
        "SELECT id, text, substr('SWOTN', kind + 1, 1) FROM notes WHERE subject = :code ORDER BY id",
        {{":code", code}});
    for (const QVariantList &note : notes.rows)
        list.addNote({noteType, note[1].toString(), note[0].toString()}, note[2].toString().front());
    return reply(list.tables());
}

QByteArray hideItem(const Call &call)
{
    call.database.execute("INSERT OR IGNORE INTO hidden_items VALUES (:user, :code, :type, :related)",
                          {{":user", call.user},
                           {":code", subjectIn(call)},
                           {":type", call.integer("Para2")},
                           {":related", call.text("Para3")}});
    return done();
}

QByteArray showAllItems(const Call &call)
{
    // Clears one subject for one user; what others have hidden stays hidden.
    call.database.execute("DELETE FROM hidden_items WHERE user = :user AND subject = :code",
                          {{":user", call.user}, {":code", subjectIn(call)}});
    return done();
}

} // namespace

Endpoints analysisEndpoints()
{
    return {
        {Get, 4, on(customers(), items)},
        {Get, 34, on(products(), items)},
        {Post, 10, hideItem},
        {Post, 9, showAllItems},
    };
}

} // namespace zavo::sandbox
