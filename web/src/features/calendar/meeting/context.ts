// What the meeting page route hands to its children.
import { createContext, useContext } from 'react';
import type { JoinInfo, MeetingPageData } from './services.ts';

export interface MeetingAccount {
  id: string;
  name: string | null;
  logoUrl: string | null;
  workspace: string | null;
}

export interface MeetingPageContextValue {
  workspace: string;
  meetingId: string;
  joinInfo: JoinInfo | null;
  account: MeetingAccount;
  reactionTypes: MeetingPageData['reactionTypes'];
  reactionShortcuts: MeetingPageData['viewerReactionShortcuts'];
  // Fetches the page data again from the network.
  refresh(): void;
}

export const MeetingPageContext = createContext<MeetingPageContextValue | null>(null);

export function useMeetingPage(): MeetingPageContextValue {
  const value = useContext(MeetingPageContext);
  if (!value) throw new Error('useMeetingPage must be used inside MeetingPageRoute');
  return value;
}
