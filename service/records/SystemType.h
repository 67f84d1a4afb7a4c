#pragma once

#include <QObject>
#include <QString>

namespace zavo {

namespace accounting {
Q_NAMESPACE

/// The accounting systems that the service draws on.
enum class SystemType {
    Xero = 1,
    QuickBooks,
    Dear,
    Unleashed,
    TradeGecko,
    Attache,
    ODBC,
    NetSuite,
    Zoho,
    Cin7,
    ABM,
    Arrow,
    Tencia,
    Fishbowl,
    Jiwa,
    Micronet,
    Harmoniq,
    MicrosoftDynamics365,
    MicrosoftDynamicsGP,
    MicrosoftDynamicsNAV,
    MYOBAccountRight,
    MYOBAdvanced,
    MYOBExo,
    ReckonAccounts,
    ReckonHosted,
    SageIntacct,
    SageLine50,
    SageLine100,
    SageLine200,
    SageLine300,
    SageX3,
    SAPB1,
    Sybiz,
    TriumphERP,
    Wiise,
    Infusion,
    Accredo,
    AttachePro,
};
Q_ENUM_NS(SystemType)

} // namespace accounting

using accounting::SystemType;

/// The member's name, or the number itself when it names none.
QString systemTypeName(int dataSourceType);

} // namespace zavo
