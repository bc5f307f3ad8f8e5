#include "shared/draw/testing/strip_rig.h"

namespace vocab::draw::testing {

StripRig::StripRig()
{
    Table1.setDatabaseName(base.directory());
    Table1.setTableName(QStringLiteral("enru.db"));
}

} // namespace vocab::draw::testing
