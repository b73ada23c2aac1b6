// The shape of the tour's table (screens.ts): one row per screen a person
// reaches in the demo, and how to tell that it is there.
import type { Exception } from './words.ts';

export type Window = 'main' | 'settings' | 'meeting' | 'team-setup';

// An element a person would name: by its role and accessible name, by the
// text it shows, or (where neither says it) by a selector.
export type Target =
  | { readonly role: 'button' | 'link' | 'heading' | 'dialog' | 'menu' | 'menuitem' | 'tab' | 'region' | 'navigation' | 'main' | 'searchbox' | 'textbox' | 'table' | 'grid' | 'list' | 'article' | 'complementary' | 'form' | 'img' | 'combobox' | 'listbox' | 'tabpanel' | 'switch' | 'checkbox' | 'radiogroup' | 'status' | 'alert' | 'toolbar' | 'tree' | 'log' | 'feed' | 'group'; readonly name?: string | RegExp; readonly exact?: boolean }
  | { readonly text: string | RegExp }
  | { readonly css: string };

// Something a person does on the screen before it is photographed.
export interface Action {
  // In a few words, for the gallery and the demo's page ("opens the bell").
  readonly does: string;
  readonly click?: Target;
  readonly press?: string;
  // Turns the mouse wheel over this element, up to the start of what it
  // scrolls (it must move, or the row fails).
  readonly scrollUp?: Target;
  // What must stay where it was on the screen through the action (the
  // frame around a column that scrolls).
  readonly holdsStill?: readonly Target[];
  // What shows once it is done.
  readonly shows: Target;
}

// Failures that are known, with the issue that mends them: those of the
// named rules (all when none are named; "axe:*" names every rule that begins so) at elements that match `elements`
// (any when not given; matched against the element and what was said of
// it). Anything else a row shows still fails it.
export interface Mark {
  readonly issue: number;
  readonly reason: string;
  readonly rules?: readonly string[];
  readonly elements?: RegExp;
  // Seen in some tours and not in others (the screen races its own data):
  // a tour that does not show it does not ask for the mark to go.
  readonly intermittent?: true;
}

export interface Row {
  // The pictures' and the gallery's name: lower-case words joined by "-".
  readonly id: string;
  // What the screen is, as a person calls it.
  readonly title: string;
  // Where it is opened, in the demo's workspace.
  readonly route: string;
  // The window that shows it (the main window unless said).
  readonly window?: Window;
  // Who is signed in: the demo's account unless said.
  readonly account?: 'sam';
  // The element that says the screen is there.
  readonly waitFor: Target;
  readonly actions?: readonly Action[];
  // Done once the pictures are taken, when what it clicks shows then: what a
  // person does once and the next screens should not show again.
  readonly after?: Action;
  // What the demo shows there, in a sentence (docs/demo.md).
  readonly demo: string;
  // What fails today, with the issue that mends it and what a person sees.
  readonly expectedToFail?: readonly Mark[];
  // Words this screen shows as they are on purpose.
  readonly exceptions?: readonly Exception[];
  // Parts of the screen the accessibility rules leave out, on purpose
  // (a theme's preview showing the theme's own contrast problem).
  readonly axeExclude?: readonly { readonly selector: string; readonly why: string }[];
  // Photographed once more with the window 900 px wide.
  readonly narrow?: boolean;
  // Also photographed in the real application (WebKitGTK), once its
  // window shows this text (as assistive technology reads it).
  readonly webkit?: { readonly shows: string };
}
