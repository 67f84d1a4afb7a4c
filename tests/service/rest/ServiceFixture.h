/*
 * Gives the service tests a manager whose requests go to a scripted server and whose session is
 * already filled in.
 */
#pragma once

#include "service/Resources/Lang.h"
#include "service/rest/RestService.h"
#include "service/rest/ZavoItemManager.h"
#include "tests/service/RegionalFormat.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>

namespace zavo::test {

/// A signed-in session in front of a scripted server.
class ServiceFixture : public testing::Test
{
protected:
    // The blanks around ann are deliberate, as results and bodies are expected to hold the trimmed
    // name.
    ServiceFixture()
    {
        session.CurrentToken = "TOK";
        session.CurrentUserName = " ann ";
        session.CurrentUser = ZAVOUser{.UserId = 7};
        session.CurrentCompany = CompanyUser{.CoToken = "CO"};
        session.CurrentOptions = UserOPTIONS{.Option2 = "Code||Name", .Option9 = "Name||Code"};
        session.CurrentCustID = "C9";
        session.CurrentCustName = "Müller \"M\"";
        session.CurrentProdID = "P9";
        session.CurrentProdName = "Bolt";
    }

    // The language outlives the fixture, and some calls set it from the session, so it is put back
    // for the next test.
    ~ServiceFixture() override { Lang::setUiCulture("en-US"); }

    static QByteArray table(const QByteArray &rows) { return R"({"Table":[)" + rows + "]}"; }

    RegionalFormat region{"en-US"};
    ScriptedServer server;
    // Members are built in the order of declaration: the server must come before the manager,
    // which needs its address, and the manager before the reference to its session.
    ZavoItemManager manager{restServiceAt(ServerAddress::parse(server.url()))};
    Session &session = manager.session();
};

} // namespace zavo::test
