// Times the operations of BCD next to the same operations of the types a
// user would pick instead, in one process and on identical operands:
//   int128           signed __int128, the hardware floor;
//   uint128          unsigned __int128 on the operands' magnitudes;
//   GMP              mpz_t with operands and results allocated beforehand;
//   IntelDecimal128  Intel's decimal128 (binary integer encoding);
//   COBOL            GnuCOBOL's packed decimal (COMP-3), for the arithmetic
//                    operations COBOL has a statement for.
// Each operation has a pool of kPoolSize operand pairs made from a fixed
// seed; every peer builds its own values from the same texts, and the timing
// loops cycle through the pool so that nothing can be folded. Before anything
// is timed, every peer's result for every pair is checked against BCD's; one
// disagreement stops the program with exit code 1.
//
// What is timed, per operation:
//   <op>/BCD, <op>/int128, ... (the C++ peers)  one operation per iteration
//       of the benchmark loop, the pool index advancing each time;
//   <op>/COBOL      one call into COBOL per iteration, in which COBOL loops
//       over the whole pool (packed_loops.cbl) and stores every result;
//   <op>/BCDLoop    BCD the same way: one iteration is a C++ loop over the
//       whole pool that stores every result in an array;
//   <op>/COBOLCall  one call into COBOL per operation, as <op>/BCD times BCD:
//       the cost of the call from C++ (libcob's entry and exit of the
//       program) is part of each operation.
// The pool loops report operations_per_iteration (kPoolSize); the report
// divides their time per iteration by it. BCDLoop / COBOL is the fair ratio
// for the arithmetic itself, BCD / COBOLCall the one for a C++ program that
// calls COBOL for each operation.
//
// The parts: operand_pools (the operands), canonical_results (results as
// comparable text), one header per peer (bcd_peer.h, integer_peer.h,
// gmp_peer.h, intel_peer.h, cobol_peer.h), peer_checks.h (the check before
// timing), timed_loops.h (what is timed), adder_work.h (the counting
// build's report), length_sweep (how the cost of a quotient and a
// product grows with the divisor's or multiplier's length); this file registers the benchmarks and
// runs them.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "bench/adder_work.h"
#include "bench/bcd_peer.h"
#include "bench/cobol_peer.h"
#include "bench/gmp_peer.h"
#include "bench/integer_peer.h"
#include "bench/intel_peer.h"
#include "bench/length_sweep.h"
#include "bench/operand_pools.h"
#include "bench/peer_checks.h"
#include "bench/timed_loops.h"

namespace pennaru::bench {
namespace {

template <std::size_t... E>
void registerCobol(BcdPeer* bcd, CobolPeer* cobol, std::index_sequence<E...>) {
  auto registerEntry = [&](auto e) {
    constexpr Op op = kCobolEntries[e].op;
    const std::string prefix = std::string(kOps[slot(op)].name) + "/";
    benchmark::RegisterBenchmark((prefix + "BCDLoop").c_str(), timeBcdLoop<op>, bcd);
    benchmark::RegisterBenchmark((prefix + "COBOL").c_str(), timeCobolLoop, cobol, e());
    benchmark::RegisterBenchmark((prefix + "COBOLCall").c_str(), timeCobolCall, cobol, e());
  };
  (registerEntry(std::integral_constant<std::size_t, E>()), ...);
}

template <Op op, class... Peers>
void registerOp(Peers*... peers) {
  const std::string prefix = std::string(kOps[slot(op)].name) + "/";
  (benchmark::RegisterBenchmark((prefix + Peers::kName).c_str(), timeOp<Peers, op>, peers), ...);
}

template <class... Peers, std::size_t... I>
void registerAll(std::index_sequence<I...>, Peers*... peers) {
  (registerOp<kOps[I].op>(peers...), ...);
}

}  // namespace
}  // namespace pennaru::bench

int main(int argc, char** argv) {
  using namespace pennaru::bench;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const Pools pools = makePools(kSeed);
  const Pools magnitudes = withoutSigns(pools);
  auto bcd = std::make_unique<BcdPeer>(pools);
  auto int128 = std::make_unique<IntegerPeer<i128>>(pools);
  auto uint128 = std::make_unique<IntegerPeer<u128>>(magnitudes);
  auto gmp = std::make_unique<GmpPeer>(pools);
  auto intel = std::make_unique<IntelPeer>(pools);
  auto cobol = std::make_unique<CobolPeer>(pools);

  constexpr auto ops = std::make_index_sequence<kOpCount>();
  constexpr auto cobolEntries = std::make_index_sequence<kCobolCount>();
  {
    BcdPeer bcdMagnitudes(magnitudes);
    const int disagreements =
        checkAll(*int128, *bcd, pools, ops) + checkAll(*uint128, bcdMagnitudes, magnitudes, ops) +
        checkAll(*gmp, *bcd, pools, ops) + checkAll(*intel, *bcd, pools, ops) +
        checkCobol(*cobol, *bcd, pools, cobolEntries);
    if (disagreements != 0) {
      std::fprintf(stderr, "bcd_bench: %d results disagree with BCD's; nothing was timed\n",
                   disagreements);
      return 1;
    }
    std::fprintf(stderr,
                 "bcd_bench: every peer agrees with BCD on all %zu pairs of all %zu operations "
                 "(COBOL: of the %zu it has a statement for, both ways of calling it)\n",
                 kPoolSize, kOpCount, kCobolCount);
  }

  if constexpr (pennaru::kCountingAdder) printAllAdderCounts(*bcd, ops);

  benchmark::AddCustomContext("operand_pool",
                              std::to_string(kPoolSize) + " pairs, seed " + std::to_string(kSeed));
  benchmark::AddCustomContext("gmp_version", gmp_version);
  registerAll(ops, bcd.get(), int128.get(), uint128.get(), gmp.get(), intel.get());
  registerCobol(bcd.get(), cobol.get(), cobolEntries);
  registerLengthSweep(kSeed);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
