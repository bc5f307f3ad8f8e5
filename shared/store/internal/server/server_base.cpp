// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/server/server_base.h"

#include <utility>

namespace vocab::store::pg {

ServerBase::ServerBase(QString name, QString connectionString, QByteArray targetSessionAttrs)
    : m_name(std::move(name))
    , m_connectionString(std::move(connectionString))
    , m_targetSessionAttrs(std::move(targetSessionAttrs))
{
}

std::shared_ptr<ServerConnection> ServerBase::connection()
{
    if (!m_connection || !m_connection->link.isAlive()) {
        m_connection.reset();
        m_connection = std::make_shared<ServerConnection>(m_connectionString, m_targetSessionAttrs);
    }
    return m_connection;
}

ServerLink::ServerLink(ServerBase &base)
    : m_base(base)
    , m_opened(base.connection())
    , m_current(m_opened)
{
}

std::shared_ptr<ServerConnection> ServerLink::liveConnection()
{
    if (!m_current->link.isAlive())
        m_current = m_base.connection();
    return m_current;
}

Result ServerLink::write(const QString &what, const QString &sql, const QVariantList &params)
{
    return live().exec(what, sql, params);
}

} // namespace vocab::store::pg
