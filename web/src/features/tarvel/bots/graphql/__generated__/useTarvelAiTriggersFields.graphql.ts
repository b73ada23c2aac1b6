/**
 * @generated SignedSource<<2532f1b171ae3765f700734955f588c7>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type useTarvelAiTriggersFields$data = {
  readonly actionPrompt: string | null | undefined;
  readonly authorizationRequiredReason: string | null | undefined;
  readonly editableDailySchedule: {
    readonly dtStartLocal: string;
    readonly intervalDays: number;
    readonly timezone: string | null | undefined;
  } | null | undefined;
  readonly event: {
    readonly detail: string | null | undefined;
    readonly kind: string;
    readonly label: string | null | undefined;
  } | null | undefined;
  readonly id: string;
  readonly latestRun: {
    readonly completedAt: string | null | undefined;
    readonly id: string;
    readonly scheduledFor: string | null | undefined;
    readonly startedAt: string | null | undefined;
    readonly status: string;
  } | null | undefined;
  readonly name: string;
  readonly nextRunAt: string | null | undefined;
  readonly owner: {
    readonly avatarUrl: string | null | undefined;
    readonly displayName: string | null | undefined;
    readonly id: string;
  } | null | undefined;
  readonly promptSkillName: string | null | undefined;
  readonly recentRunStatuses: ReadonlyArray<string>;
  readonly revision: number;
  readonly skill: {
    readonly skillId: string;
    readonly title: string | null | undefined;
    readonly viewerCanOpen: boolean;
  } | null | undefined;
  readonly status: string;
  readonly summary: string | null | undefined;
  readonly tarvel: {
    readonly color: string | null | undefined;
    readonly displayName: string | null | undefined;
    readonly icon: string | null | undefined;
    readonly id: string;
    readonly name: string;
  };
  readonly tarvelId: string;
  readonly timezone: string | null | undefined;
  readonly viewerCanDelete: boolean;
  readonly " $fragmentType": "useTarvelAiTriggersFields";
};
export type useTarvelAiTriggersFields$key = {
  readonly " $data"?: useTarvelAiTriggersFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"useTarvelAiTriggersFields">;
};

const node: ReaderFragment = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "name",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayName",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "timezone",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "status",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "useTarvelAiTriggersFields",
  "selections": [
    (v0/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "tarvelId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TarvelAiTriggerTarvel",
      "kind": "LinkedField",
      "name": "tarvel",
      "plural": false,
      "selections": [
        (v0/*:: as any*/),
        (v1/*:: as any*/),
        (v2/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "color",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "icon",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TarvelAiTriggerOwner",
      "kind": "LinkedField",
      "name": "owner",
      "plural": false,
      "selections": [
        (v0/*:: as any*/),
        (v2/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "avatarUrl",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    (v1/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "summary",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "actionPrompt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TarvelAiTriggerSkillRef",
      "kind": "LinkedField",
      "name": "skill",
      "plural": false,
      "selections": [
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "skillId",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "title",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "viewerCanOpen",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "promptSkillName",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "revision",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TarvelAiTriggerDailySchedule",
      "kind": "LinkedField",
      "name": "editableDailySchedule",
      "plural": false,
      "selections": [
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "dtStartLocal",
          "storageKey": null
        },
        (v3/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "intervalDays",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TarvelAiTriggerEvent",
      "kind": "LinkedField",
      "name": "event",
      "plural": false,
      "selections": [
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "kind",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "label",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "detail",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    (v4/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "authorizationRequiredReason",
      "storageKey": null
    },
    (v3/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "nextRunAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "recentRunStatuses",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TarvelAiTriggerRunSummary",
      "kind": "LinkedField",
      "name": "latestRun",
      "plural": false,
      "selections": [
        (v0/*:: as any*/),
        (v4/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "scheduledFor",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "startedAt",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "completedAt",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "viewerCanDelete",
      "storageKey": null
    }
  ],
  "type": "TarvelAiTrigger",
  "abstractKey": null
};
})();

(node as any).hash = "fa0fb9d3f8bda31f458c2d555f8e87d9";

export default node;
