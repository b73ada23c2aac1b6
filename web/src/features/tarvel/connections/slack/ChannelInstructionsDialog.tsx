// How Tarvels uses a Slack channel's messages and how Tarvel AI posts there:
// two optional instructions of one rule, saved together.
import { useState } from 'react';
import { Button, Dialog, FormField, TextArea } from '@ground/kit/index.ts';
import { Notice, messageOf } from '../google/shared.tsx';
import { SLACK_INSTRUCTIONS_FAILED } from './rules.ts';

export const INSTRUCTIONS_TITLE = 'Channel instructions';
export const INSTRUCTIONS_DESCRIPTION = 'Choose how Tarvels should use these messages and how Tarvel AI should post.';

interface RuleLike {
  channelName: string;
  readAccess: boolean;
  aiWriteAccess: boolean;
  readGuidance?: string | null;
  writeGuidance?: string | null;
}

export function ChannelInstructionsDialog({ rule, onClose, onSave }: {
  rule: RuleLike;
  onClose: () => void;
  onSave: (readGuidance: string, writeGuidance: string) => Promise<void>;
}) {
  const [read, setRead] = useState(rule.readGuidance ?? '');
  const [write, setWrite] = useState(rule.writeGuidance ?? '');
  const [saving, setSaving] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);

  const save = async () => {
    setSaving(true);
    setFailure(null);
    try {
      await onSave(read, write);
    } catch (error) {
      setFailure(messageOf(error, SLACK_INSTRUCTIONS_FAILED));
    } finally {
      setSaving(false);
    }
  };

  return (
    <Dialog
      open
      onOpenChange={(open) => !open && onClose()}
      title={`${INSTRUCTIONS_TITLE} · #${rule.channelName}`}
      description={INSTRUCTIONS_DESCRIPTION}
      footer={
        <>
          <Button variant="outline" onClick={onClose}>
            Cancel
          </Button>
          <Button disabled={saving} onClick={() => void save()}>
            Save instructions
          </Button>
        </>
      }
    >
      {failure ? <Notice tone="error">{failure}</Notice> : null}
      <FormField label="How Tarvels should use messages" hint="These instructions apply wherever this Tarvel uses the channel’s messages.">
        {(ids) => (
          <>
            {!rule.readAccess ? <p className="hint">Messages off</p> : null}
            <TextArea {...ids} value={read} onChange={(e) => setRead(e.target.value)} placeholder="Optional instructions for using these messages" />
          </>
        )}
      </FormField>
      <FormField label="How Tarvel AI should post" hint="Posts are sent by the Tarvels bot, never as you.">
        {(ids) => (
          <>
            <p className="hint">{rule.aiWriteAccess ? 'AI posting on' : 'AI posting off'}</p>
            <TextArea {...ids} value={write} onChange={(e) => setWrite(e.target.value)} placeholder="Optional tone, approvals, or limits" />
          </>
        )}
      </FormField>
    </Dialog>
  );
}
