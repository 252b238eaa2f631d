#!/usr/bin/env python3
"""Deal boards for the riddles that lack one.

A line of data/riddles.tsv needs only its difficulty, level, question and
answer. This program fills whichever of the other columns are empty and leaves
everything else as it stands:

  score   the middle score of the riddle's difficulty
  reveal  the answer slot that "Reveal a Letter" fills
  pool    16 tile codes, upper row first. "*" marks a tile of the answer; "e1"
          and "e2" are the second and third copies of "e"
  scale   the size at which the question is drawn

After changing an answer, empty that line's reveal and pool and run

  tools/deal_pools.py

To get another pool for the same answer, say because its spare letters allow a
second good answer, empty the pool and pass another --seed. The same file and
seed always give the same result.

The constants below describe the mix of boards across the whole game. New boards
make up what the existing ones leave short, so the mix survives an edit as far
as the new answers allow.
"""

import argparse
import codecs
import random
import re
import statistics
import sys
from collections import Counter
from dataclasses import astuple, dataclass, fields
from pathlib import Path

CATALOGUE = Path(__file__).resolve().parent.parent / "data" / "riddles.tsv"

ROW_CELLS = 8
POOL_CELLS = 2 * ROW_CELLS
SHORTEST_ANSWER, LONGEST_ANSWER = 3, 12
COPY_SUFFIXES = ("", "1", "2")

# A question taller than this fits the pad only at the smaller scale.
FULL_SCALE_LINES = 6
FULL_SCALE, SMALL_SCALE = "0.6", "0.55"

# Riddles per revealed slot. A first letter gives too much away to be common.
REVEALS_PER_SLOT = {1: 12, 2: 60, 3: 105, 4: 80, 5: 23, 6: 15, 7: 5}
# Each of these is revealed somewhere in the game, and no other letter is.
REVEALED_LETTERS = set("abcdefghiklmnoprstuvwxy")
# How many reveals show a letter that stands only once in its answer.
SINGLE_LETTER_REVEALS = range(215, 236)

# A twin is a distractor that repeats a letter of the answer.
TWIN_BOARDS_PER_DIFFICULTY = {"1": 16, "2": 21, "3": 28}
DOUBLE_TWIN_BOARDS = 6
REVEALED_TWIN_BOARDS = 14

# Boards with two or three more answer tiles in one row than in the other.
LOPSIDED_BOARDS = 46
# Boards whose answer tiles happen to stand in reading order: a rare gift.
IN_ORDER_BOARDS = 5
LONGEST_ANSWER_RUN = 6

# Distractors are drawn about as often as letters occur in English words.
LETTER_WEIGHTS = dict(
    a=80, b=22, c=38, d=36, e=100, f=16, g=26, h=30, i=70, j=2, k=12, l=52, m=30,
    n=62, o=66, p=30, q=1, r=70, s=64, t=66, u=34, v=10, w=15, x=2, y=18, z=2,
)

# What no row may spell, in ROT13 so that nobody has to read it here.
UNFIT_WORDS = codecs.decode(
    """
    nany nahf nefr nff ovgpu obare obbo ohgg puvax pyvg pbpx pbba penc phz phag qntb
    qnza qvpx qvr qvxr qvyqb qlxr snt sneg spx shp shx tnl tbbx tlc uryy ubzb ubr wnc
    wrj wvm xvxr xvyy xxx zvys anmv arteb avt avc ahqr betl cnxv crqb cravf crei cvzc
    cvff cbb cbea cevpx chor chff encr fphz frzra frk funt fung fuvg fynt fyhg fzhg fbq
    fcnm fcrez fcvp fhpx gneq gvg gheq gjng int jnax juber jbt jbc jgs
    """,
    "rot13",
).split()


@dataclass
class Riddle:
    """One line of the catalogue, each column as the file writes it."""

    difficulty: str
    level: str
    question: str
    answer: str
    score: str = ""
    reveal: str = ""
    pool: str = ""
    scale: str = ""

    @property
    def letters(self):
        return re.sub("[^a-z]", "", self.answer.lower())

    @property
    def revealed_letter(self):
        return self.letters[int(self.reveal) - 1]

    @property
    def twins(self):
        return [code for code in self.pool.split() if code in self.letters]


COLUMNS = [column.name for column in fields(Riddle)]


def is_answer_tile(code):
    return code.startswith("*")


def spell(cells):
    return "".join(code.lstrip("*")[0] for code in cells)


def spell_answer_tiles(cells):
    return spell(filter(is_answer_tile, cells))


def rows_of(cells):
    return cells[:ROW_CELLS], cells[ROW_CELLS:]


def is_lopsided(cells):
    upper, lower = (sum(map(is_answer_tile, row)) for row in rows_of(cells))
    return abs(upper - lower) > 1


def tile_codes(letters):
    """Number the copies of repeated letters: "egg" gives e, g, g1."""
    return [
        letter + COPY_SUFFIXES[letters[:index].count(letter)]
        for index, letter in enumerate(letters)
    ]


def pick(rng, candidates, count):
    """Choose up to `count` candidates; none when the quota is already full."""
    return rng.sample(candidates, max(0, min(count, len(candidates))))


def fill_scores(riddles):
    for riddle in riddles:
        if not riddle.score:
            peers = [int(r.score) for r in riddles if r.score and r.difficulty == riddle.difficulty]
            if not peers:
                sys.exit(f"difficulty {riddle.difficulty} needs at least one score to go by")
            riddle.score = str(statistics.median_low(peers))


def fill_scales(riddles):
    for riddle in riddles:
        if not riddle.scale:
            lines = riddle.question.count("#") + 1
            riddle.scale = FULL_SCALE if lines <= FULL_SCALE_LINES else SMALL_SCALE


def revealable_slots(riddle):
    """Never the last slot, whose tile a wrong answer sends back to the pool."""
    letters = riddle.letters
    first = 2 if len(letters) >= 8 else 1
    return [
        slot
        for slot in REVEALS_PER_SLOT
        if first <= slot < len(letters) and letters[slot - 1] in REVEALED_LETTERS
    ]


class RevealTally:
    """Running counts of the reveals, to judge how far they are from the mix."""

    def __init__(self, riddles):
        self.slots = Counter()
        self.letters = Counter()
        self.singles = 0
        for riddle in riddles:
            self._count(riddle, 1)

    def _count(self, riddle, step):
        letter = riddle.revealed_letter
        self.slots[int(riddle.reveal)] += step
        self.letters[letter] += step
        if riddle.letters.count(letter) == 1:
            self.singles += step

    def move(self, riddle, slot):
        self._count(riddle, -1)
        riddle.reveal = str(slot)
        self._count(riddle, 1)

    def distance(self):
        fewest, most = SINGLE_LETTER_REVEALS[0], SINGLE_LETTER_REVEALS[-1]
        return (
            sum(abs(self.slots[slot] - count) for slot, count in REVEALS_PER_SLOT.items())
            # Weighted so that a rare letter is worth upsetting two slot counts for.
            + 3 * sum(self.letters[letter] == 0 for letter in REVEALED_LETTERS)
            + max(0, fewest - self.singles, self.singles - most)
        )


def fill_reveals(riddles, rng):
    """Start from random slots, then keep each random move that does no harm."""
    undecided = [riddle for riddle in riddles if not riddle.reveal]
    for riddle in undecided:
        riddle.reveal = str(rng.choice(revealable_slots(riddle)))
    tally = RevealTally(riddles)
    for _ in range(500 * len(undecided)):
        distance = tally.distance()
        if distance == 0:
            break
        riddle = rng.choice(undecided)
        former_slot = riddle.reveal
        tally.move(riddle, rng.choice(revealable_slots(riddle)))
        if tally.distance() > distance:
            tally.move(riddle, former_slot)


@dataclass
class Plan:
    """The kind of board that a riddle is to get."""

    riddle: Riddle
    twins: int = 0
    revealed_twin: bool = False
    lopsided: bool = False
    in_order: bool = False

    @property
    def length(self):
        return len(self.riddle.letters)


def plan_twins(plans, dealt, rng):
    # The longest answers leave so few spare cells that a twin helps to hide them.
    for plan in plans:
        if plan.length == LONGEST_ANSWER:
            plan.twins = 1

    for difficulty, quota in TWIN_BOARDS_PER_DIFFICULTY.items():
        peers = [p for p in plans if p.riddle.difficulty == difficulty]
        quota -= sum(bool(r.twins) for r in dealt if r.difficulty == difficulty)
        quota -= sum(p.twins for p in peers)
        for plan in pick(rng, [p for p in peers if not p.twins], quota):
            plan.twins = 1

    twinned = [p for p in plans if p.twins]
    roomy = [p for p in twinned if p.length < LONGEST_ANSWER and len(set(p.riddle.letters)) > 2]
    for plan in pick(rng, roomy, DOUBLE_TWIN_BOARDS - sum(len(r.twins) == 2 for r in dealt)):
        plan.twins = 2

    quota = REVEALED_TWIN_BOARDS - sum(r.revealed_letter in r.twins for r in dealt)
    for plan in pick(rng, twinned, quota):
        plan.revealed_twin = True


def plan_layouts(plans, dealt, rng):
    # Both rows hold an answer tile, so three letters always split two and one.
    quota = LOPSIDED_BOARDS - sum(is_lopsided(r.pool.split()) for r in dealt)
    for plan in pick(rng, [p for p in plans if p.length > 3], quota):
        plan.lopsided = True

    # A long answer in reading order would be plain to see.
    quota = IN_ORDER_BOARDS - sum(spell_answer_tiles(r.pool.split()) == r.letters for r in dealt)
    for plan in pick(rng, [p for p in plans if p.length <= 4], quota):
        plan.in_order = True


def draw_distractors(plan, rng):
    letters, revealed = plan.riddle.letters, plan.riddle.revealed_letter
    drawn = [revealed] if plan.revealed_twin else []
    drawn += rng.sample(sorted(set(letters) - {revealed}), plan.twins - len(drawn))

    others = [letter for letter in LETTER_WEIGHTS if letter not in letters]
    while len(drawn) < POOL_CELLS - plan.length:
        # A distractor has a first and a second copy only, and a second is rarer.
        weights = [LETTER_WEIGHTS[letter] * (1, 0.25, 0)[drawn.count(letter)] for letter in others]
        drawn += rng.choices(others, weights)
    return tile_codes(drawn)


def scatter(plan, rng):
    """Lay the answer and fresh distractors over the two rows at random."""
    answer = ["*" + code for code in tile_codes(plan.riddle.letters)]
    distractors = draw_distractors(plan, rng)
    rng.shuffle(distractors)
    if not plan.in_order:
        rng.shuffle(answer)

    fewer = plan.length // 2 - (1 if plan.lopsided else 0)
    upper = rng.choice((fewer, plan.length - fewer))
    taken = rng.sample(range(ROW_CELLS), upper)
    taken += rng.sample(range(ROW_CELLS, POOL_CELLS), plan.length - upper)
    return [(answer if cell in taken else distractors).pop(0) for cell in range(POOL_CELLS)]


def reads_badly(cells):
    """Check both directions, with the distractors and after "Remove Letters"."""
    readings = (spell(cells), spell_answer_tiles(cells))
    return any(word in text or word in text[::-1] for text in readings for word in UNFIT_WORDS)


def is_fit(plan, cells):
    letters = plan.riddle.letters
    marks = "".join("*" if is_answer_tile(code) else "." for code in cells)
    return (
        (spell_answer_tiles(cells) == letters) == plan.in_order
        and letters not in spell(cells)
        and not any("*" * (LONGEST_ANSWER_RUN + 1) in row for row in rows_of(marks))
        and not reads_badly(cells)
    )


def deal_pool(plan, rng):
    for _ in range(10_000):
        cells = scatter(plan, rng)
        if is_fit(plan, cells):
            return " ".join(cells)
    sys.exit(f'found no fit pool for "{plan.riddle.answer}"; try another seed')


def fill_pools(riddles, rng):
    """Deal the missing pools and return how many there were."""
    dealt = [riddle for riddle in riddles if riddle.pool]
    plans = [Plan(riddle) for riddle in riddles if not riddle.pool]
    plan_twins(plans, dealt, rng)
    plan_layouts(plans, dealt, rng)
    for plan in plans:
        plan.riddle.pool = deal_pool(plan, rng)
    return len(plans)


def fault_of(riddle):
    """Say what stands in the way of dealing this line, if anything does."""
    letters = riddle.letters
    if not SHORTEST_ANSWER <= len(letters) <= LONGEST_ANSWER:
        return f"an answer needs {SHORTEST_ANSWER} to {LONGEST_ANSWER} letters"
    if max(Counter(letters).values()) > len(COPY_SUFFIXES):
        return f"an answer may use a letter {len(COPY_SUFFIXES)} times at most"
    if riddle.reveal and riddle.reveal not in map(str, range(1, len(letters))):
        return "the reveal must be a slot before the last; empty it to have one chosen"
    if riddle.pool and sorted(spell_answer_tiles(riddle.pool.split())) != sorted(letters):
        return "the pool belongs to another answer; empty it to have one dealt"
    return None


def read_catalogue(path):
    header, *lines = path.read_text(encoding="utf-8").rstrip("\n").split("\n")
    if header.split("\t") != COLUMNS:
        sys.exit(f"{path}:1: the header must be: {' '.join(COLUMNS)}")
    riddles = []
    for number, line in enumerate(lines, start=2):
        values = line.split("\t")
        if not COLUMNS.index("answer") < len(values) <= len(COLUMNS):
            sys.exit(f"{path}:{number}: wrong number of columns")
        riddle = Riddle(*values)
        if fault := fault_of(riddle):
            sys.exit(f"{path}:{number}: {fault}")
        riddles.append(riddle)
    return riddles


def write_catalogue(path, riddles):
    rows = [COLUMNS, *map(astuple, riddles)]
    path.write_bytes("".join("\t".join(row) + "\n" for row in rows).encode("utf-8"))


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument("file", nargs="?", type=Path, default=CATALOGUE, help="rewritten in place")
    parser.add_argument("--seed", type=int, default=1, help="default: %(default)s")
    arguments = parser.parse_args()

    try:
        riddles = read_catalogue(arguments.file)
    except OSError as error:
        sys.exit(str(error))
    rng = random.Random(arguments.seed)
    fill_scores(riddles)
    fill_scales(riddles)
    fill_reveals(riddles, rng)
    count = fill_pools(riddles, rng)
    write_catalogue(arguments.file, riddles)
    print(f"boards dealt: {count}")


if __name__ == "__main__":
    main()
