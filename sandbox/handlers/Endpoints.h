/*
 * Defines how a handler is tied to a verb and a number, and declares the functions through which
 * each area hands over its endpoints.
 */
#pragma once

#include "sandbox/core/Call.h"

#include <QByteArray>
#include <QList>

#include <functional>

namespace zavo::sandbox {

enum Verb { Get, Post };

/// Whose token an endpoint asks for.
enum class Access { User, Company, Anyone };

struct Endpoint
{
    Verb verb;
    int code;
    std::function<QByteArray(const Call &)> handler;
    // An entry that names no access asks for a user's token.
    Access access = Access::User;
};

using Endpoints = QList<Endpoint>;

Endpoints accountEndpoints();
Endpoints activityEndpoints();
Endpoints analysisEndpoints();
Endpoints companyEndpoints();
Endpoints listEndpoints();
Endpoints noteEndpoints();
Endpoints notificationEndpoints();
Endpoints profileEndpoints();
Endpoints pushEndpoints();

} // namespace zavo::sandbox
