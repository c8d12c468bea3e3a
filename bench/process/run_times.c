/* run_times N -- COMMAND... [; COMMAND...]: runs the commands in turn, N
   rounds after two warm-up rounds, each as a whole process (posix_spawn and
   wait, output to /dev/null), and prints each command's median wall time and
   its ratio to the first command's. */
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>

extern char** environ;

static int by_value(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return x < y ? -1 : x > y;
}

int main(int argc, char** argv) {
  if (argc < 4 || strcmp(argv[2], "--") != 0) {
    fprintf(stderr, "usage: run_times N -- COMMAND... [; COMMAND...]\n");
    return 2;
  }
  const int rounds = atoi(argv[1]);
  if (rounds < 1) return 2;
  char** commands[64];
  int count = 0;
  commands[count++] = &argv[3];
  for (int i = 3; i < argc && count < 64; i++)
    if (strcmp(argv[i], ";") == 0) {
      argv[i] = NULL;
      commands[count++] = &argv[i + 1];
    }
  double* times = calloc((size_t)count * rounds, sizeof *times);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  for (int round = -2; round < rounds; round++)
    for (int c = 0; c < count; c++) {
      struct timespec from, to;
      pid_t pid;
      int status = 0;
      clock_gettime(CLOCK_MONOTONIC, &from);
      if (posix_spawn(&pid, commands[c][0], &quiet, NULL, commands[c], environ) != 0) {
        perror(commands[c][0]);
        return 1;
      }
      waitpid(pid, &status, 0);
      clock_gettime(CLOCK_MONOTONIC, &to);
      if (round == -2 && status != 0) fprintf(stderr, "%s ended with status %d\n", commands[c][0], status);
      if (round >= 0)
        times[c * rounds + round] = (to.tv_sec - from.tv_sec) * 1e3 + (to.tv_nsec - from.tv_nsec) / 1e6;
    }
  double first = 0;
  for (int c = 0; c < count; c++) {
    double* t = times + c * rounds;
    qsort(t, rounds, sizeof *t, by_value);
    const double median = rounds % 2 ? t[rounds / 2] : (t[rounds / 2 - 1] + t[rounds / 2]) / 2;
    if (c == 0) first = median;
    /* Named by its first two words after the program, paths cut to their last part. */
    const char* words[2] = {"", ""};
    for (int w = 0; w < 2 && commands[c][w] && commands[c][w + 1]; w++) {
      const char* slash = strrchr(commands[c][w + 1], '/');
      words[w] = slash ? slash + 1 : commands[c][w + 1];
    }
    if (!commands[c][1]) words[0] = commands[c][0];
    printf("%-12s %-12s median %7.3f ms  %5.2f x\n", words[0], words[1], median, median / first);
  }
  return 0;
}
