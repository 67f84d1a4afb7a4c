/*
 * Carries out the service's operations with one HttpClient and one Session. An operation typically
 * builds its request through a private helper that adds the session's token, then hands the
 * pending response to perform() with a Reading that settles the value for success, refusal and
 * error. Some replies also write to the session: the sign-in stores token and language there, and
 * grids and drill-downs their column headers. restServiceAt() wraps the construction, so that the
 * session can be supplied later than the address.
 */
#pragma once

#include "service/rest/IRestService.h"
#include "service/session/Session.h"
#include "service/transport/HttpClient.h"
#include "service/transport/ServerAddress.h"

#include <chrono>
#include <memory>

namespace zavo {

/// IRestService over HTTP. The operations are defined in a source file a topic.
class RestService final : public IRestService
{
public:
    // Keeps a reference to the session, which must therefore outlive the service, and applies the
    // session's language at once.
    RestService(ServerAddress server, Session &session, std::chrono::milliseconds timeout = defaultTimeout);

    // Acts on the client as a whole, so a sign-in under way fails along with the other requests.
    void abortRequests() override { m_client.abort(); }
    void cancelRequests() override { m_client.cancel(); }
    int pendingRequests() const override { return m_client.pendingCount(); }

    // On success the token is in the session before the task ends, so the next operation can be
    // started right away. TryUser is taken by value because the coroutine may outlive the caller's
    // object.
    QCoro::Task<ZAVOUser> GetLogin(User TryUser, std::stop_token stop = {}) override;
    // A failure still gives a company, with ODBC as its system type, so read the outcome's failure
    // before using the value.
    Pending<CompanyUser> GetCompanyUser() override;
    // The list is never empty: it starts with "ALL" after a success and holds at least a
    // placeholder after a failure.
    Pending<QList<FilterPair>> GetFilterList() override;
    Pending<QString> UpdateFilter(const QString &NewCustFilter) override;
    Pending<QString> UpdateCurrentLangAsync(const QString &Para1) override;
    Pending<QString> UpdateZAVOOptionAsync(const ZAVOOption &ThisOption) override;
    // The given token is sent in place of the session's.
    Pending<QString> GetXeroInfo(const QString &token) override;
    Pending<int> InsertRego(int RegoType, const UserRegistration &NewRego) override;
    // Sends no token, so it does not depend on a sign-in; InsertRego does send the session's.
    Pending<int> RegisterNewCompanyUser(const UserRegistration &user) override;
    // Sends no token either. The value is empty after a refusal and after an error alike; the
    // outcome's failure says which it was.
    Pending<std::optional<CompanyRegistrationDetails>> VerifyCompanyRegistration(const QString &email,
                                                                                 const QString &code) override;
    // CoToken goes out in place of the session's token, here and in ForgotPassword.
    Pending<bool> AddAdditionalCompanyUser(const QString &CoToken, const QString &email) override;
    Pending<bool> ForgotPassword(const QString &CoToken, const QString &email) override;
    // Needs the session's CurrentCompany. Without it the outcome is a failure and no request is
    // sent.
    Pending<bool> DisconnectAcct(bool deleteData) override;

    Pending<QList<CustList>> RefreshDataAsync(const QString &FirstLetter) override;
    Pending<QList<ProdList>> RefreshProdDataAsync(const QString &FirstLetter) override;
    Pending<QList<CustNames>> GetCustNameAsync(const QString &CustInput) override;
    Pending<QList<ProdNames>> GetProdNameAsync(const QString &ProdInput) override;
    Pending<QList<CustList>> GetFavCustNameAsync() override;
    Pending<QString> AddCustFavAsync(const QString &Para1) override;
    Pending<QString> AddProdFavAsync(const QString &Para1) override;
    Pending<QString> DelCustFavAsync(const QString &Para1) override;
    Pending<QString> DelProdFavAsync(const QString &Para1) override;
    Pending<QString> CreateProspectAsync(const QString &Para1) override;
    Pending<QString> DeleteProspectAsync(const QString &Para1) override;

    Pending<Analysis> GetZAVOAsync(const QString &CustID) override;
    Pending<Analysis> GetProdZAVOAsync(const QString &ProdID) override;
    Pending<bool> ShowZAVOItemsAsync(const QString &currentCustID) override;
    Pending<int> UpdateHideItem(const QString &currentCustID, const ZAVOStrings &ThisZAVO) override;
    QCoro::Task<> DeleteZAVOItemAsync(const QString &id) override;

    // The customer grids share one set of headers in the session, so a later one replaces those of
    // an earlier one, whether it covers 6, 12 or 24 months. The product grids do the same with
    // theirs. A failed grid still has a row to show, named after the fault.
    Pending<Grid> GetGridAsync(const QString &CustID, int GridVal, int GridGrouping) override;
    Pending<Grid> Get12GridAsync(const QString &CustID, int GridVal, int GridGrouping) override;
    Pending<Grid> Get24GridAsync(const QString &CustID, int GridVal, int GridGrouping) override;
    Pending<Grid> GetProdGridAsync(const QString &ProdID, int GridVal, int GridGrouping) override;
    Pending<Grid> Get12ProdGridAsync(const QString &ProdID, int GridVal, int GridGrouping) override;
    Pending<Grid> Get24ProdGridAsync(const QString &ProdID, int GridVal, int GridGrouping) override;
    // After an error the points read so far remain, followed by one that is named after the
    // error's code.
    Pending<QList<ZAVOGraph>> GetGraphAsync(const QString &CustID, int GridVal) override;
    Pending<QList<ZAVOGraph>> GetProdGraphAsync(const QString &ProdID, int GridVal) override;
    // ProdName picks the grid's row and Period its column. The reply's column names go to the
    // session, not into the result.
    Pending<DrillDown> GetCellDDAsync(const QString &CustID, const QString &ProdName, const QString &Period,
                                      int GridGrouping) override;
    Pending<DrillDown> GetProdCellDDAsync(const QString &ProdID, const QString &CustName, const QString &Period,
                                          int GridGrouping) override;

    Pending<QList<ProfileList>> GetProfileList() override;
    Pending<QList<ProfileList>> GetCustProfileList(const QString &CustID) override;
    Pending<QString> UpdateCustProfileAsync(const ProfileList &ProfItem) override;
    Pending<QList<CustomerContact>> GetCustContactList(const QString &para1) override;
    Pending<QList<QuickContact>> GetCustContactsAsync(const QString &Para1) override;

    Pending<QList<NTF>> GetNTFAsync(int StatusFilter) override;
    Pending<int> GetNTFStatusAsync() override;
    Pending<QList<NTFRecipient>> GetRecipients() override;
    Pending<QList<NTFRecipient>> GetNTFRecipients(int ThisNTFID) override;
    Pending<int> UpdateCreateNTFAsync(const NTF &ThisNTF) override;
    Pending<int> SendNTFAsync(int NTFID, int RecipientID) override;
    Pending<int> UpdateNTFStatusAsync(int NTFID, int SenderID, int RecipientID, int Status) override;

    Pending<ZAVONote> GetNoteAsync(const QString &NoteID) override;
    Pending<ZAVONote> CreateNoteAsync(const QString &CustID, const QString &CVNote, int ThisOppType) override;
    Pending<ZAVONote> UpdateNoteAsync(const QString &NoteID, const QString &SortID, const QString &CVNote) override;
    Pending<int> DeleteNoteAsync(const QString &NoteID) override;
    Pending<QList<Reminder>> GetRemindersAsync(int StatusFilter) override;
    Pending<Reminder> GetReminderAsync(int ReminderID) override;
    Pending<int> CreateReminderAsync(const QString &Para1) override;
    Pending<QString> UpdateReminderAsync(const Reminder &MyRem) override;

    Pending<QString> PnsRegister(const QString &handle) override;
    Pending<int> PnsUpdateRegistration(const QString &hubRegId, const DeviceRegistration &deviceRegistration) override;
    Pending<int> NotificationReg(const QString &Reg, const QString &Platform) override;

    // Beyond the interface
    QString GenUri(int Type, const QString &Token, const QString &Para1, const QString &Para2,
                   const QString &Para3) const;
    // Unlike the interface's operations it takes any request type, and the caller supplies the
    // token.
    Pending<QString> GenCall(int Type, const QString &Token, const QString &Para1, const QString &Para2,
                             const QString &Para3);
    // The argument list picks the overload: five arguments come here, a single id goes to the
    // override above, which throws.
    Pending<bool> DeleteZAVOItemAsync(int Type, const QString &Token, const QString &Para1, const QString &Para2,
                                      const QString &Para3);
    /// Not implemented: throws an Error at once.
    QCoro::Task<> SaveZAVOItemAsync(const ZAVOStrings &item);
    // Chosen by the argument's type; a Reminder goes to the override instead.
    Pending<int> UpdateReminderAsync(const UserRegistration &registration);
    Pending<int> UpdateNotificationReg(const QString &NotificationReg, const QString &DeviceType);

private:
    // Requests that carry the session's token.
    QCoro::Task<Response> get(int endpoint, const QStringList &paras = {});
    // Builds the request with Request::standard() where get() uses Request::get(); the graphs go
    // this way.
    QCoro::Task<Response> getStandard(int endpoint, const QStringList &paras = {});
    /// A GET that changes something, and so is never sent twice.
    QCoro::Task<Response> change(int endpoint, const QStringList &paras);
    // The body has to be serialized already; paras travel apart from it.
    QCoro::Task<Response> post(int endpoint, const QStringList &paras, const QByteArray &body);

    // Read anew for each request, so a new token takes effect with the next call.
    Session &m_session;
    // Shared by the operations, which is what lets abort, cancel and the pending count cover them
    // together.
    HttpClient m_client;
};

/// What the facade is handed: a RestService over the facade's session.
inline auto restServiceAt(ServerAddress server, std::chrono::milliseconds timeout = defaultTimeout)
{
    // The lambda owns its copy of the address, so it can be called long after restServiceAt() has
    // returned.
    return [server = std::move(server), timeout](Session &session) -> std::unique_ptr<IRestService> {
        // The address is copied, not moved, so the lambda can make more than one service.
        return std::make_unique<RestService>(server, session, timeout);
    };
}

} // namespace zavo
