// Calls the start-up registration of metatypes and prints every name of the arguments that Qt
// does not know afterwards. It names no package itself, so only what the registration pulls in
// is linked, as in a program that uses few of the packages.
#include <QMetaType>

#include <cstdio>

#include "base/meta_types.h"

int main(int argc, char* argv[])
{
    base::registerMetaTypes();
    for (int i = 1; i < argc; ++i)
    {
        if (!QMetaType::fromName(argv[i]).isValid())
            printf("%s\n", argv[i]);
    }
    return 0;
}
