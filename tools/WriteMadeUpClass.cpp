// Fills a folder with a made-up class's practice, to try the results view on:
// write_made_up_class FOLDER [PUPILS [ROUNDS]].
#include <iostream>
#include <string>

#include "MadeUpClass.h"
#include "ResultStore.h"

int main(int argc, char** argv) {
  // "--help" and the like are no folder to fill.
  if (argc < 2 || argc > 4 || argv[1][0] == '-') {
    std::cerr << "usage: write_made_up_class FOLDER [PUPILS [ROUNDS]]\n";
    return 2;
  }
  try {
    const int pupils = argc > 2 ? std::stoi(argv[2]) : 30;
    const int rounds = argc > 3 ? std::stoi(argv[3]) : 20;
    const TResultStore store(argv[1]);
    for (const TRoundRecord& record : MadeUpClass(pupils, rounds)) {
      const std::string failure = store.Record(record);
      if (failure.empty()) continue;
      std::cerr << "write_made_up_class: " << failure << '\n';
      return 1;
    }
  } catch (const std::exception&) {
    std::cerr << "write_made_up_class: PUPILS and ROUNDS are whole numbers\n";
    return 2;
  }
  return 0;
}
