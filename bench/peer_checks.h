// The check that comes before any timing: every peer's result for every
// pair of the pools compared with BCD's, as canonical text.
#ifndef PENNARU_BENCH_PEER_CHECKS_H_
#define PENNARU_BENCH_PEER_CHECKS_H_

#include <cstddef>
#include <cstdio>
#include <string>
#include <type_traits>
#include <utility>

// Every peer's describe() comes before the checks that call it.
#include "bench/bcd_peer.h"
#include "bench/canonical_results.h"
#include "bench/cobol_peer.h"
#include "bench/gmp_peer.h"
#include "bench/integer_peer.h"
#include "bench/intel_peer.h"
#include "bench/operand_pools.h"

namespace pennaru::bench {

// Compares a peer's result for every pair of the pool, as described by
// resultOf(i), with BCD's; returns the number of disagreements and prints
// the first few.
template <Op op, class ResultOf>
int check(const char* peerName, BcdPeer& reference, const Pools& pools, ResultOf&& resultOf) {
  int disagreements = 0;
  const Operands& operands = pools[slot(op)];
  for (std::size_t i = 0; i < kPoolSize; ++i) {
    const std::string expected = describe(reference.template compute<op>(i));
    const std::string got = resultOf(i);
    if (got == expected) continue;
    if (++disagreements <= 3) {
      std::string input = "a = " + operands.a[i];
      if (!operands.b.empty()) input += ", b = " + operands.b[i];
      if (!operands.count.empty()) input += ", count = " + std::to_string(operands.count[i]);
      std::fprintf(
          stderr, "bcd_bench: %s/%s disagrees on pair %zu (%s):\n  BCD gives %s, %s gives %s\n",
          kOps[slot(op)].name, peerName, i, input.c_str(), expected.c_str(), peerName, got.c_str());
    }
  }
  return disagreements;
}

template <class Peer, Op op>
int check(Peer& peer, BcdPeer& reference, const Pools& pools) {
  return check<op>(Peer::kName, reference, pools,
                   [&](std::size_t i) { return describe(peer.template compute<op>(i)); });
}

template <class Peer, std::size_t... I>
int checkAll(Peer& peer, BcdPeer& reference, const Pools& pools, std::index_sequence<I...>) {
  return (check<Peer, kOps[I].op>(peer, reference, pools) + ...);
}

// COBOL's results from both ways of calling it: the whole pool in one call,
// and one call per pair.
template <std::size_t... E>
int checkCobol(CobolPeer& cobol, BcdPeer& reference, const Pools& pools,
               std::index_sequence<E...>) {
  auto checkEntry = [&](auto e) {
    constexpr Op op = kCobolEntries[e].op;
    cobol.clearResults(e);
    cobol.run(e, 0, kPoolSize);
    int disagreements = check<op>("COBOL", reference, pools,
                                  [&](std::size_t i) { return cobol.describeResult(e, i); });
    cobol.clearResults(e);
    disagreements += check<op>("COBOLCall", reference, pools, [&](std::size_t i) {
      cobol.run(e, i, 1);
      return cobol.describeResult(e, i);
    });
    return disagreements;
  };
  return (checkEntry(std::integral_constant<std::size_t, E>()) + ...);
}

}  // namespace pennaru::bench

#endif  // PENNARU_BENCH_PEER_CHECKS_H_
