#include "shared/store/server/server_base.h"

#include <utility>

namespace vocab::store::pg {

ServerBase::ServerBase(QString name, QString connectionString)
    : m_name(std::move(name))
    , m_connectionString(std::move(connectionString))
{
}

std::shared_ptr<ServerConnection> ServerBase::connection()
{
    if (!m_connection || !m_connection->link.isAlive()) {
        m_connection.reset();
        m_connection = std::make_shared<ServerConnection>(m_connectionString);
    }
    return m_connection;
}

} // namespace vocab::store::pg
