// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// libpq, loaded when the store first needs it (a server base opened, an alias's server
// connection read) instead of linked into every program: a directory base never speaks to a
// server, and libpq with the libraries it pulls in would cost every start of every program
// several milliseconds and megabytes. libpq-fe.h still gives the types and constants.

#include <libpq-fe.h>

#include <QString>

namespace vocab::store::pg {

// Every libpq function the store calls; the list and the members below stay one list. One
// function a line, which clang-format would run together:
// clang-format off
#define VOCAB_LIBPQ_FUNCTIONS(X) \
    X(PQbackendPID) \
    X(PQclear) \
    X(PQcmdTuples) \
    X(PQconnectdbParams) \
    X(PQconninfoFree) \
    X(PQconninfoParse) \
    X(PQconsumeInput) \
    X(PQerrorMessage) \
    X(PQexecParams) \
    X(PQfinish) \
    X(PQfreemem) \
    X(PQgetisnull) \
    X(PQgetlength) \
    X(PQgetvalue) \
    X(PQnfields) \
    X(PQntuples) \
    X(PQresultErrorField) \
    X(PQresultStatus) \
    X(PQsocket) \
    X(PQstatus)
// clang-format on

// The functions, named as libpq names them, so that a call reads as libpq's own:
// libpq().PQclear(result).
struct LibpqFunctions {
// NOLINTNEXTLINE(bugprone-macro-parentheses): NAME is the member's declarator, which takes no parentheses
#define VOCAB_LIBPQ_MEMBER(name) decltype(&::name) name = nullptr;
    VOCAB_LIBPQ_FUNCTIONS(VOCAB_LIBPQ_MEMBER)
#undef VOCAB_LIBPQ_MEMBER
};

// libpq's functions, loaded at the first call and kept until the program ends; safe to call
// from several threads at once. Fails (a Failure naming the library, its package and what to
// do) when libpq cannot be loaded, and tries again at the next call, so that a library
// installed meanwhile is found without a restart.
const LibpqFunctions &libpq();

// The functions of the library FILENAME, loaded now ("libpq.so.5" for libpq()); the seam
// through which the tests load a library that is missing or is not libpq. Fails as libpq()
// does when the library cannot be loaded or lacks one of the functions.
LibpqFunctions loadLibpq(const QString &fileName);

} // namespace vocab::store::pg
