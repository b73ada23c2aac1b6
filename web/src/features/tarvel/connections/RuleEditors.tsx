// The editors a tarvel's connection pages and message views share. Each is
// controlled: the page holds the rule and saves what the editor hands back.
import { useState } from 'react';
import { Button, Checkbox, Input, Select, Switch } from '@ground/kit/index.ts';
import {
  BLOCKS_WIN,
  INSTRUCTIONS_DETAIL,
  INSTRUCTIONS_HEADING,
  POSTING_DETAIL,
  POSTING_LABEL,
  SENDER_KINDS,
  SENDER_MODES,
  SENDER_RULES_HEADING,
  THREAD_CARDS_DETAIL,
  THREAD_CARDS_LABEL,
  channelMayPost,
  discordChannelChoice,
  discordChannelGroups,
  instructionsView,
  newSenderRule,
  offersThreadCards,
  postingOperations,
  recipientsLine,
  removeRuleLabel,
  senderRulesNotice,
  type DiscordChannelLike,
  type SenderKind,
  type SenderMode,
  type SenderRule,
} from './rule-editors.ts';

export function SenderRulesEditor({ mode, rules, onChange, disabled }: {
  mode: SenderMode;
  rules: readonly SenderRule[];
  onChange: (next: { mode: SenderMode; rules: SenderRule[] }) => void;
  disabled?: boolean;
}) {
  const notice = senderRulesNotice(mode, rules);
  const set = (index: number, change: Partial<SenderRule>) => onChange({ mode, rules: rules.map((r, i) => (i === index ? { ...r, ...change } : r)) });
  return (
    <section aria-label={SENDER_RULES_HEADING} className="connection-rule-editor">
      <div role="radiogroup" aria-label="Who may send">
        {SENDER_MODES.map((m) => (
          <label key={m.mode}>
            <input type="radio" name="sender-mode" checked={mode === m.mode} disabled={disabled} onChange={() => onChange({ mode: m.mode, rules: [...rules] })} />
            <span>{m.label}</span>
            <span className="hint">{m.detail}</span>
          </label>
        ))}
      </div>
      <p>
        <strong>{SENDER_RULES_HEADING}</strong> <span className="hint">{BLOCKS_WIN}</span>
      </p>
      {notice ? <p role="status">{notice}</p> : null}
      <ul>
        {rules.map((rule, index) => (
          <li key={index}>
            <Select
              label="Action"
              value={rule.action}
              options={[
                { value: 'allow', label: 'Allow' },
                { value: 'block', label: 'Block' },
              ]}
              onValueChange={(v) => set(index, { action: v as SenderRule['action'] })}
              disabled={disabled}
            />
            <Select label="Match" value={rule.senderKind} options={SENDER_KINDS.map((k) => ({ value: k.kind, label: k.label }))} onValueChange={(v) => set(index, { senderKind: v as SenderKind })} disabled={disabled} />
            <Input aria-label="Sender" value={rule.value} disabled={disabled} onChange={(e) => set(index, { value: e.target.value })} />
            {rule.senderKind === 'domain' ? (
              <label>
                <Checkbox label="Include subdomains" checked={rule.includeSubdomains} disabled={disabled} onCheckedChange={(on) => set(index, { includeSubdomains: on })} />
                <span>Include subdomains</span>
              </label>
            ) : null}
            <SubjectFilter value={rule.subjectPattern ?? null} onChange={(subjectPattern) => set(index, { subjectPattern })} disabled={disabled} />
            <Button variant="ghost" size="sm" disabled={disabled} onClick={() => onChange({ mode, rules: rules.filter((_, i) => i !== index) })}>
              {removeRuleLabel(index)}
            </Button>
          </li>
        ))}
      </ul>
      <Button variant="outline" size="sm" disabled={disabled} onClick={() => onChange({ mode, rules: [...rules, newSenderRule(mode)] })}>
        Add rule
      </Button>
    </section>
  );
}

function SubjectFilter({ value, onChange, disabled }: { value: string | null; onChange: (v: string | null) => void; disabled?: boolean }) {
  const [open, setOpen] = useState(value !== null && value !== '');
  if (!open)
    return (
      <Button variant="ghost" size="sm" disabled={disabled} onClick={() => setOpen(true)}>
        Filter by subject
      </Button>
    );
  return <Input aria-label="Subject" placeholder="Subject, e.g. Invoice *" value={value ?? ''} disabled={disabled} onChange={(e) => onChange(e.target.value === '' ? null : e.target.value)} />;
}

export function ChannelPostingSwitches({ writeOperations, createThreadCards, live, onChange, disabled }: {
  writeOperations: readonly string[];
  createThreadCards: boolean;
  live?: boolean;
  onChange: (change: { writeOperations?: string[]; createThreadCards?: boolean }) => void;
  disabled?: boolean;
}) {
  return (
    <div className="connection-rule-editor">
      <div>
        <Switch label={POSTING_LABEL} checked={channelMayPost(writeOperations)} disabled={disabled} onCheckedChange={(on) => onChange({ writeOperations: postingOperations(on) })} />
        <span>{POSTING_LABEL}</span>
        <p className="hint">{POSTING_DETAIL}</p>
      </div>
      {offersThreadCards({ live }) ? (
        <div>
          <Switch label={THREAD_CARDS_LABEL} checked={createThreadCards} disabled={disabled} onCheckedChange={(on) => onChange({ createThreadCards: on })} />
          <span>{THREAD_CARDS_LABEL}</span>
          <p className="hint">{THREAD_CARDS_DETAIL}</p>
        </div>
      ) : null}
    </div>
  );
}

export function ChannelInstructions({ rule, canChangeScope, onEdit }: { rule: { readGuidance?: string | null; writeGuidance?: string | null }; canChangeScope: boolean; onEdit: () => void }) {
  return (
    <section aria-label={INSTRUCTIONS_HEADING} className="connection-rule-editor">
      <p>
        <strong>{INSTRUCTIONS_HEADING}</strong>
      </p>
      <p className="hint">{INSTRUCTIONS_DETAIL}</p>
      <dl>
        {instructionsView(rule).map((row) => (
          <div key={row.label}>
            <dt>{row.label}</dt>
            <dd className={row.empty ? 'hint' : undefined}>{row.text}</dd>
          </div>
        ))}
      </dl>
      {canChangeScope ? (
        <Button variant="outline" size="sm" onClick={onEdit}>
          Edit
        </Button>
      ) : null}
    </section>
  );
}

export function DiscordChannelPicker<C extends DiscordChannelLike>({ channels, chosen, onChoose }: { channels: readonly C[]; chosen: string | null; onChoose: (channel: C) => void }) {
  return (
    <div className="connection-rule-editor">
      {discordChannelGroups(channels).map((group) => (
        <fieldset key={group.category ?? ''}>
          {group.category ? <legend>{group.category}</legend> : null}
          {group.channels.map((channel) => {
            const choice = discordChannelChoice(channel);
            return (
              <label key={channel.id}>
                <input type="radio" name="discord-channel" checked={chosen === channel.id} disabled={!choice.selectable} onChange={() => onChoose(channel)} />
                <span>#{channel.name}</span>
                {choice.reason ? <span className="hint">{choice.reason}</span> : null}
              </label>
            );
          })}
        </fieldset>
      ))}
    </div>
  );
}

export function ReplyRecipients({ recipients }: { recipients: readonly string[] | null }) {
  const [expanded, setExpanded] = useState(false);
  const line = recipientsLine(recipients);
  if (line.kind !== 'some') return <p className="hint">{line.text}</p>;
  return (
    <p className="hint">
      {line.lead} {(expanded ? [...line.shown, ...line.hidden] : line.shown).join(', ')}
      {line.more && !expanded ? (
        <>
          {' '}
          <Button variant="ghost" size="sm" onClick={() => setExpanded(true)}>
            {line.more}
          </Button>
        </>
      ) : null}
    </p>
  );
}
