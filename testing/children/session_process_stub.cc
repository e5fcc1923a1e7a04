// Stands for a process of a desktop session: takes the kernel name given with "--comm NAME",
// prints "ready" and waits to be killed. Its other arguments and its environment are what tests
// look for in /proc.
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    for (int i = 1; i + 1 < argc; ++i)
    {
        if (strcmp(argv[i], "--comm") == 0)
            prctl(PR_SET_NAME, argv[i + 1], 0, 0, 0);
    }

    printf("ready\n");
    fflush(stdout);

    while (true)
        pause();
}
