'use strict';

/** The server's time of day in milliseconds, with timers. Tests speed it up, stop it or skip it. */
class Clock {
  #logError;
  #speed = 1;
  #realAtChange = Date.now();
  #timeAtChange = this.#realAtChange;
  #timers = new Set();
  #alarm = null;

  constructor(logError) {
    this.#logError = logError;
  }

  /** Milliseconds since 1970. */
  now() {
    return Math.floor(this.#timeAtChange + (Date.now() - this.#realAtChange) * this.#speed);
  }

  /** Whole seconds since 1970. */
  seconds() {
    return Math.floor(this.now() / 1000);
  }

  /** From now on, time passes `speed` times as fast as real time; 0 stops it. */
  setSpeed(speed) {
    this.#jumpTo(this.now());
    this.#speed = speed;
    this.#setAlarm();
  }

  /** Skips ahead, running each timer that falls due on the way at its own time. */
  advance(milliseconds) {
    const end = this.now() + milliseconds;
    for (let timer = this.#next(); timer && timer.due <= end; timer = this.#next()) {
      this.#jumpTo(Math.max(timer.due, this.now()));
      this.#run(timer);
    }
    this.#jumpTo(Math.max(end, this.now()));
    this.#setAlarm();
  }

  /** Calls `action` once after a delay. Answers a function that cancels it. */
  after(milliseconds, action) {
    return this.#add({ due: this.now() + milliseconds, action });
  }

  /** Calls `action` again and again. Answers a function that cancels it. */
  every(milliseconds, action) {
    return this.#add({ due: this.now() + milliseconds, period: milliseconds, action });
  }

  /** Cancels every timer. */
  stop() {
    this.#timers.clear();
    this.#setAlarm();
  }

  #jumpTo(time) {
    this.#timeAtChange = time;
    this.#realAtChange = Date.now();
  }

  #add(timer) {
    this.#timers.add(timer);
    this.#setAlarm();
    return () => this.#timers.delete(timer);
  }

  #next() {
    let first;
    for (const timer of this.#timers) {
      if (!first || timer.due < first.due) first = timer;
    }
    return first;
  }

  #run(timer) {
    if (timer.period) timer.due += timer.period;
    else this.#timers.delete(timer);
    try {
      timer.action();
    } catch (error) {
      this.#logError(`a timer failed: ${error.stack}`);
    }
  }

  #setAlarm() {
    clearTimeout(this.#alarm);
    const timer = this.#next();
    if (!timer || this.#speed === 0) return;
    const delay = Math.max(0, (timer.due - this.now()) / this.#speed);
    this.#alarm = setTimeout(() => this.advance(0), delay).unref();
  }
}

module.exports = { Clock };
