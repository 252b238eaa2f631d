"""The real program in a real X server, watched from outside: through the server's frame buffer, and through /proc."""

import contextlib
import mmap
import os
import pathlib
import statistics
import struct
import subprocess
import tempfile
import time

WIDTH, HEIGHT = 1366, 768
SLIDE_SECONDS = 2  # Long enough for one screen to leave and the next to settle.

PLAY, LEVEL_ONE, HINTS, NAME_ROW = (559, 225), (95, 293), (988, 623), (850, 230)
SIDE_SCREENS = {"scores": (683, 396), "shop": (683, 567), "help": (498, 710), "achievements": (621, 710),
                "settings": (868, 710)}
CLOSE_HINTS, BACK, NOWHERE = (620, 590), (75, 50), (1360, 400)


class Display:
    """An Xvfb whose pixels can be read without disturbing it."""

    def __init__(self, name, pixels):
        self.environment = {**os.environ, "DISPLAY": name}
        self.pixels = pixels
        header_size, colours = struct.unpack_from(">I72xI", pixels)
        self.first_pixel = header_size + 12 * colours

    def is_black(self):
        """Goes by the last pixel, which is the last to be painted."""
        last = self.first_pixel + 4 * (WIDTH * HEIGHT - 1)
        return not any(self.pixels[last:last + 3])

    def picture(self):
        return self.pixels[self.first_pixel:]

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True)

    def tap(self, point, wait=SLIDE_SECONDS):
        """Fails if it changes nothing, so that a tour that has lost its way cannot pass for a light one."""
        before = self.picture()
        self.xdotool("mousemove", *point, "click", 1, "mousemove", *NOWHERE)
        time.sleep(wait)
        if self.picture() == before:
            raise RuntimeError(f"a tap at {point} did nothing")


@contextlib.contextmanager
def running(command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


@contextlib.contextmanager
def display():
    name = next(f":{n}" for n in range(82, 1000) if not os.path.exists(f"/tmp/.X11-unix/X{n}"))
    with tempfile.TemporaryDirectory() as folder:
        command = ["Xvfb", name, "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder, "-noreset"]
        with running(command + ["-displayfd", "1"], stdout=subprocess.PIPE) as server:
            server.stdout.readline()  # It says its number when it is ready.
            with open(f"{folder}/Xvfb_screen0", "rb") as file:
                yield Display(name, mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ))


@contextlib.contextmanager
def new_player(program, screen):
    with tempfile.TemporaryDirectory() as home:
        with running([program], env={**screen.environment, "XDG_DATA_HOME": home}) as game:
            yield game


def wait_until(condition):
    deadline = time.monotonic() + 20
    while not condition():
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited in vain for {condition.__name__}")
        time.sleep(0.0005)


def start_milliseconds(program, screen):
    wait_until(screen.is_black)
    start = time.monotonic()
    with new_player(program, screen):
        wait_until(lambda: not screen.is_black())
        return (time.monotonic() - start) * 1000


def wait_until_still(screen):
    def unchanged_for_a_while():
        before = screen.picture()
        for _ in range(15):
            time.sleep(0.13)
            if screen.picture() != before:
                return False
        return True

    screen.xdotool("mousemove", *NOWHERE)  # A button pulses under the mouse.
    wait_until(unchanged_for_a_while)


def processor_percent(game, seconds=5):
    def used():
        threads = pathlib.Path(f"/proc/{game.pid}/task").glob("*/schedstat")
        return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9

    before = used()
    time.sleep(seconds)
    return (used() - before) / seconds * 100


def peak_mebibytes(game):
    status = pathlib.Path(f"/proc/{game.pid}/status").read_text()
    return int(status.split("VmHWM:")[1].split()[0]) / 1024


def answer_cells(program):
    """Where to tap to answer the first riddle."""
    names, first = (program.parent / "../share/velquist/riddles.tsv").read_text().splitlines()[:2]
    riddle = dict(zip(names.split("\t"), first.split("\t")))
    pool = [tile[1] if tile.startswith("*") else None for tile in riddle["pool"].split()]
    for letter in filter(str.isalpha, riddle["answer"].lower()):
        cell = pool.index(letter)
        pool[cell] = None
        yield 368 + 75 * (cell % 8), 583 + 80 * (cell // 8)


def play_first_level(program, screen):
    """As far as the prompt for a name, which only the success box offers."""
    screen.tap(HINTS)
    screen.tap(CLOSE_HINTS)
    for cell in answer_cells(program):
        screen.tap(cell, wait=0.4)
    time.sleep(SLIDE_SECONDS)
    screen.tap(NAME_ROW)


def tour(program, screen):
    """Visits every screen, both boxes and a dialog."""
    with new_player(program, screen) as game:
        wait_until_still(screen)
        figures = {"still_menu": processor_percent(game)}
        for button in SIDE_SCREENS.values():
            screen.tap(button)
            screen.tap(BACK)
        screen.tap(PLAY)
        figures["level_select"] = processor_percent(game)
        screen.tap(LEVEL_ONE)
        wait_until_still(screen)
        figures["still_board"] = processor_percent(game)
        play_first_level(program, screen)
        return figures | {"peak_memory": peak_mebibytes(game)}


def measure(program):
    with display() as screen:
        start = statistics.median(start_milliseconds(program, screen) for _ in range(15))
        return {"start": start} | tour(program, screen)
