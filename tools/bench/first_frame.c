/* Loaded ahead of the game, this notes when it first shows a picture: on the first swap of the window's
   buffers it writes the monotonic clock, in nanoseconds, to the file that WILDLANES_FIRST_FRAME names. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

void SDL_GL_SwapWindow(void* window) {
    static void (*swap)(void*) = NULL;
    static int shown = 0;
    if (!swap) swap = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    swap(window);
    if (shown) return;
    shown = 1;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* path = getenv("WILDLANES_FIRST_FRAME");
    FILE* file = path ? fopen(path, "w") : NULL;
    if (!file) return;
    fprintf(file, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    fclose(file);
}
