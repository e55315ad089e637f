#include "CommonImpl.h"

#include <new>

// The library's only exported symbol. Each call hands out a new interface
// object, which the caller keeps for the life of the process.
extern "C" Q_DECL_EXPORT VelCommonIntf* getVelCommonIntf()
{
    return new (std::nothrow) CommonImpl;
}
