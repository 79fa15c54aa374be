// SPDX-License-Identifier: MIT
import {PAGE_TEXTS, tr} from './language.js';

// The graphs heard on the page: the core's samples, copied as they are into an AudioBuffer and
// played by Web Audio, one sound at a time, each in place of the one before, so that quick
// steps never queue up behind one another. Browsers let a page start sound only after the user
// has pressed a key or tapped, so the audio context is made by the first sound asked for, which
// only the user's keys, taps and clicks ask for, never the page's load. A browser without Web
// Audio, or whose context fails, is told so in a box once, by the first graph played; the
// marker's steps stay silent and never open a box.

// The core's sound: 16-bit stereo, left and right in turn, at 44,100 frames a second.
const SOUND_RATE = 44100;
const CHANNELS = 2;

// showMessage(text) shows a box.
export function setUpGraphPlayer(showMessage) {
  let context = null;
  let playing = null;
  // Why the browser cannot play: a text of PAGE_TEXTS, and whether the box has said it.
  let refusal = null;
  let refusalTold = false;

  const refuse = (text) => {
    refusal ??= text;
  };
  const opened = () => {
    if (!context && !refusal) {
      if (typeof AudioContext !== 'function') {
        refuse(PAGE_TEXTS.noSoundDevice);
      } else {
        try {
          context = new AudioContext();
        } catch {
          refuse(PAGE_TEXTS.soundDeviceRefused);
        }
      }
    }
    // A context the browser suspended (a phone's call, a tab in the background) starts again.
    if (context?.state === 'suspended') {
      context.resume().catch(() => refuse(PAGE_TEXTS.soundDeviceRefused));
    }
    return refusal ? null : context;
  };

  const stop = () => {
    if (!playing) return;
    playing.onended = null;
    playing.stop();
    playing = null;
  };

  const sounded = (audio, samples) => {
    const frames = samples.length / CHANNELS;
    const buffer = audio.createBuffer(CHANNELS, frames, SOUND_RATE);
    for (let channel = 0; channel < CHANNELS; ++channel) {
      const data = buffer.getChannelData(channel);
      for (let frame = 0; frame < frames; ++frame) {
        data[frame] = samples[frame * CHANNELS + channel] / 32768;
      }
    }
    const source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.destination);
    source.onended = () => {
      if (playing === source) playing = null;
    };
    return source;
  };

  // Plays `samples` (an Int16Array of the core's) in place of what plays; empty, it only
  // silences. A whole graph (`told`) says once why it cannot be played.
  const play = (samples, {told = false} = {}) => {
    stop();
    const audio = samples.length > 0 ? opened() : null;
    if (audio) {
      try {
        playing = sounded(audio, samples);
        playing.start();
      } catch {
        playing = null;
        refuse(PAGE_TEXTS.soundDeviceRefused);
      }
    }
    if (!told || !refusal || refusalTold) return;
    refusalTold = true;
    showMessage(tr(refusal));
  };

  return {play, stop};
}
