/*
 * Stands between the pages and the service: it owns the session and the service built over it, and
 * hands nearly all requests on unchanged. Data comes back in two ways, in the awaited value and in
 * the session, which the service also reads to fill in requests. Pages therefore set values such
 * as the current customer before calling. The forwarders deduce their return types and so follow
 * IRestService when it changes.
 */
#pragma once

#include "service/rest/IRestService.h"
#include "service/session/Session.h"

#include <functional>
#include <memory>

namespace zavo {

/// The pages' way to the service and to the session values.
class ZavoItemManager
{
public:
    /// The service reads and writes the session that the facade owns, so it is handed a way to make one over it.
    using MakeService = std::function<std::unique_ptr<IRestService>(Session &)>;

    // Calls makeService once and does not keep it. The service it returns must not be null,
    // because the forwarders and the destructor dereference it.
    explicit ZavoItemManager(const MakeService &makeService);
    /// Completes the waiters of the requests under way, with a failure.
    ~ZavoItemManager();

    // The same object the service works on, so a page sees what replies have stored. The reference
    // is good for as long as the manager lives.
    Session &session() { return m_session; }
    const Session &session() const { return m_session; }

    /// Fails every request under way before it returns, and every later one, so that handlers wind up at shutdown.
    void abortRequests() { m_service->abortRequests(); }
    /// Fails every request under way before it returns.
    void cancelRequests() { m_service->cancelRequests(); }
    int pendingRequests() const { return m_service->pendingRequests(); }

    // Sign-in and account
    auto Login(const User &TryUser, std::stop_token stop = {}) { return restService().GetLogin(TryUser, stop); }
    auto GetCompanyUser() { return restService().GetCompanyUser(); }
    auto GetFilterList() { return restService().GetFilterList(); }
    auto UpdateFilter(const QString &NewCustFilter) { return restService().UpdateFilter(NewCustFilter); }
    auto UpdateCurrentLang(const QString &Para1) { return restService().UpdateCurrentLangAsync(Para1); }
    auto UpdateZAVOOptionAsync(const ZAVOOption &ThisOption) { return restService().UpdateZAVOOptionAsync(ThisOption); }
    auto GetXeroInfo(const QString &token) { return restService().GetXeroInfo(token); }
    auto InsertRegistration(int RegoType, const UserRegistration &NewRego)
    {
        return restService().InsertRego(RegoType, NewRego);
    }
    auto RegisterNewCompanyUser(const UserRegistration &user) { return restService().RegisterNewCompanyUser(user); }
    auto VerifyCompanyRegistration(const QString &email, const QString &code)
    {
        return restService().VerifyCompanyRegistration(email, code);
    }
    auto AddAdditionalCompanyUser(const QString &CoToken, const QString &email)
    {
        return restService().AddAdditionalCompanyUser(CoToken, email);
    }
    auto ForgotPassword(const QString &CoToken, const QString &email)
    {
        return restService().ForgotPassword(CoToken, email);
    }
    auto ConnectionAcct(bool deleteData) { return restService().DisconnectAcct(deleteData); }

    // Lists, names, favourites and prospects
    auto GetTasksAsync(const QString &FirstLetter) { return restService().RefreshDataAsync(FirstLetter); }
    auto GetProdsAsync(const QString &FirstLetter) { return restService().RefreshProdDataAsync(FirstLetter); }
    // With RestService behind it, CurrentOptions must be loaded by the time the reply arrives, or
    // reading the names throws an Error.
    auto GetCustNames(const QString &CustInput) { return restService().GetCustNameAsync(CustInput); }
    auto GetProdNames(const QString &ProdInput) { return restService().GetProdNameAsync(ProdInput); }
    auto GetCustFavs() { return restService().GetFavCustNameAsync(); }
    // Set CurrentCustID and CurrentCustName first: they are what gets sent as the favourite.
    auto AddCustFav(const QString &Para1) { return restService().AddCustFavAsync(Para1); }
    auto AddProdFav(const QString &Para1) { return restService().AddProdFavAsync(Para1); }
    auto DelCustFav(const QString &Para1) { return restService().DelCustFavAsync(Para1); }
    auto DelProdFav(const QString &Para1) { return restService().DelProdFavAsync(Para1); }
    // RestService gives text either way, the CID or a failure message, so the value alone does not
    // prove success.
    auto CreateProspectAsync(const QString &Para1) { return restService().CreateProspectAsync(Para1); }
    auto DeleteProspectAsync(const QString &Para1) { return restService().DeleteProspectAsync(Para1); }

    // Analysis items
    auto GetZAVOAsync(const QString &CustID) { return restService().GetZAVOAsync(CustID); }
    // Shares HiddenZAVOs in the session with the customer analysis, so the count there belongs to
    // whichever was read last.
    auto GetProdZAVOAsync(const QString &ProdID) { return restService().GetProdZAVOAsync(ProdID); }
    auto ShowAllZAVOItems(const QString &currentCustID) { return restService().ShowZAVOItemsAsync(currentCustID); }
    // RestService sends just Opptype and Prelated of the row, so these two have to identify the
    // item.
    auto HideItem(const QString &currentCustID, const ZAVOStrings &ThisZAVO)
    {
        return restService().UpdateHideItem(currentCustID, ThisZAVO);
    }

    // Grids, graphs and drill-downs
    auto GetZAVOGridSix(const QString &CustID, int GridVal, int GridGrouping)
    {
        return restService().GetGridAsync(CustID, GridVal, GridGrouping);
    }
    // Which grid is fetched depends on the method called, not on GridVal or GridGrouping; the six,
    // 12 and 24 variants take the same arguments.
    auto GetZAVOGrid12(const QString &CustID, int GridVal, int GridGrouping)
    {
        return restService().Get12GridAsync(CustID, GridVal, GridGrouping);
    }
    auto GetZAVOGrid24(const QString &CustID, int GridVal, int GridGrouping)
    {
        return restService().Get24GridAsync(CustID, GridVal, GridGrouping);
    }
    auto GetProdGridSix(const QString &ProdID, int GridVal, int GridGrouping)
    {
        return restService().GetProdGridAsync(ProdID, GridVal, GridGrouping);
    }
    auto GetProdGrid12Async(const QString &ProdID, int GridVal, int GridGrouping)
    {
        return restService().Get12ProdGridAsync(ProdID, GridVal, GridGrouping);
    }
    auto GetProdGrid24Async(const QString &ProdID, int GridVal, int GridGrouping)
    {
        return restService().Get24ProdGridAsync(ProdID, GridVal, GridGrouping);
    }
    auto GetZAVOGraph(const QString &CustID, int GridVal) { return restService().GetGraphAsync(CustID, GridVal); }
    auto GetProdZAVOGraph(const QString &ProdID, int GridVal)
    {
        return restService().GetProdGraphAsync(ProdID, GridVal);
    }
    // The customer goes by id but the product by name. All three texts have the same type, so a
    // swapped pair still compiles.
    auto GetCellDDAsync(const QString &CustID, const QString &ProdName, const QString &Period, int GridGrouping)
    {
        return restService().GetCellDDAsync(CustID, ProdName, Period, GridGrouping);
    }
    // The mirror image: product by id, customer by name.
    auto GetProdCellDDAsync(const QString &ProdID, const QString &CustName, const QString &Period, int GridGrouping)
    {
        return restService().GetProdCellDDAsync(ProdID, CustName, Period, GridGrouping);
    }

    // Profiles and contacts
    auto GetAllProfileList() { return restService().GetProfileList(); }
    // RestService copies the customer id into the request at the call, so a page may switch
    // customers while the reply is on its way.
    auto GetCustProfileList() { return restService().GetCustProfileList(m_session.CurrentCustID); }
    auto UpdateCustProfile(const ProfileList &ProfItem) { return restService().UpdateCustProfileAsync(ProfItem); }
    auto GetCustContactList(const QString &para1) { return restService().GetCustContactList(para1); }
    auto GetCustomerContactAsyc(const QString &Para1) { return restService().GetCustContactsAsync(Para1); }

    // Notifications
    auto GetNTF(int StatusFilter) { return restService().GetNTFAsync(StatusFilter); }
    // The counts are to be read from the session afterwards (NTFRead, NTFDraft, NTFunRead,
    // NTFSent), not from the awaited number.
    auto GetNTFStatusAsync() { return restService().GetNTFStatusAsync(); }
    // Rows flagged as sender are left out of the list; look for that person in the session's
    // CurrentSender.
    auto GetRecipients() { return restService().GetRecipients(); }
    auto GetNTFRecipients(int ThisNTFID) { return restService().GetNTFRecipients(ThisNTFID); }
    auto UpdateCreateNTF(const NTF &ThisNTF) { return restService().UpdateCreateNTFAsync(ThisNTF); }
    auto SendNTF(int NTFID, int RecipientID) { return restService().SendNTFAsync(NTFID, RecipientID); }
    auto UpdateNTFStatus(int NTFID, int SenderID, int RecipientID, int Status)
    {
        return restService().UpdateNTFStatusAsync(NTFID, SenderID, RecipientID, Status);
    }

    // Notes and reminders
    auto GetNoteAsync(const QString &NoteID) { return restService().GetNoteAsync(NoteID); }
    auto CreateNoteAsync(const QString &CustID, const QString &CVNote, int ThisOppType)
    {
        return restService().CreateNoteAsync(CustID, CVNote, ThisOppType);
    }
    auto UpdateNoteAsync(const QString &NoteID, const QString &SortID, const QString &CVNote)
    {
        return restService().UpdateNoteAsync(NoteID, SortID, CVNote);
    }
    // NoteID has to be a whole number in text form, since RestService parses the returned id from
    // it.
    auto DeleteNoteAsync(const QString &NoteID) { return restService().DeleteNoteAsync(NoteID); }
    // Does more than forward: it sets the UI culture from CurrentLang, then lets
    // ShowCurrentReminders choose between the Current and Default filters.
    Pending<QList<Reminder>> GetReminders();
    auto GetReminderAsync(int ReminderID) { return restService().GetReminderAsync(ReminderID); }
    // Creates a reminder and returns its id, in spite of the Get in the name.
    auto GetNewReminder(const QString &Para1) { return restService().CreateReminderAsync(Para1); }
    auto UpdateReminder(const Reminder &MyRem) { return restService().UpdateReminderAsync(MyRem); }

    // Push registration
    auto PnsRegister(const QString &handle) { return restService().PnsRegister(handle); }
    auto PnsUpdateRegistration(const QString &hubRegId, const DeviceRegistration &deviceRegistration)
    {
        return restService().PnsUpdateRegistration(hubRegId, deviceRegistration);
    }
    auto NotificationReg(const QString &Reg, const QString &Platform)
    {
        return restService().NotificationReg(Reg, Platform);
    }

private:
    // The return type is spelled out because the forwarders above need it to deduce theirs; with
    // auto here they would not compile.
    IRestService &restService() { return *m_service; }

    // Must stay declared before m_service. Members are built in this order and destroyed in
    // reverse, so the session exists when makeService receives it and outlives the service that
    // refers to it.
    Session m_session;
    std::unique_ptr<IRestService> m_service;
};

} // namespace zavo
