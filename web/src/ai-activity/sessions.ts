// A recorded session's events by group, and the name of its transcript file.

export type EventGroup = 'Messages' | 'Tools' | 'Approvals' | 'Errors' | 'System';

export function eventGroup(event: { kind: string; toolCallId?: string | null }): EventGroup {
  switch (event.kind) {
    case 'USER_MESSAGE':
    case 'ASSISTANT_MESSAGE':
      return 'Messages';
    case 'TOOL_CALL':
    case 'TOOL_RESULT':
      return 'Tools';
    case 'UNKNOWN':
      return (event.toolCallId ?? '').trim() !== '' ? 'Tools' : 'System';
    case 'APPROVAL':
      return 'Approvals';
    case 'ERROR':
      return 'Errors';
    default:
      return 'System';
  }
}

export function transcriptFileName(recordId: string, contentType: string | null | undefined): string {
  return `session-${recordId}.${(contentType ?? '').split(';')[0].trim().toLowerCase() === 'application/x-tar' ? 'tar' : 'jsonl'}`;
}

// Any role the interface does not know reads as the system's.
export function agentRole(role: string | null | undefined): 'USER' | 'ASSISTANT' | 'TOOL' | 'SYSTEM' {
  return role === 'USER' || role === 'ASSISTANT' || role === 'TOOL' ? role : 'SYSTEM';
}
