/**
 * @generated SignedSource<<ba525a1381f76cffef32d7c1d528fb6f>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type todoListEditorOperationsItemFields$data = {
  readonly aiLaunchTool: string | null | undefined;
  readonly aiQuestion: {
    readonly askedAt: string | null | undefined;
    readonly text: string;
  } | null | undefined;
  readonly aiSessionWorkstreamId: string | null | undefined;
  readonly aiStatus: string | null | undefined;
  readonly aiTarget: {
    readonly kind: string | null | undefined;
    readonly ownerUserId: string | null | undefined;
    readonly tool: string | null | undefined;
  } | null | undefined;
  readonly assigneeActor: {
    readonly agentType: string | null | undefined;
    readonly displayName: string | null | undefined;
    readonly kind: string;
    readonly userId: string | null | undefined;
  } | null | undefined;
  readonly completed: boolean;
  readonly completedAt: string | null | undefined;
  readonly completionNote: string | null | undefined;
  readonly createdAt: string | null | undefined;
  readonly customProperties: ReadonlyArray<{
    readonly key: string;
    readonly type: string;
    readonly value: unknown | null | undefined;
  }>;
  readonly deferredUntil: string | null | undefined;
  readonly description: string | null | undefined;
  readonly dueAt: string | null | undefined;
  readonly id: string;
  readonly itemIndex: number;
  readonly listTitle: string | null | undefined;
  readonly metadata: unknown | null | undefined;
  readonly priority: string | null | undefined;
  readonly references: ReadonlyArray<{
    readonly accessible: boolean;
    readonly excerpt: string | null | undefined;
    readonly id: string;
    readonly kind: string;
    readonly label: string | null | undefined;
    readonly referenceIndex: number;
    readonly resolvedLabel: string | null | undefined;
    readonly role: string;
    readonly targetId: string | null | undefined;
    readonly url: string | null | undefined;
    readonly webUrl: string | null | undefined;
  }>;
  readonly sectionId: string | null | undefined;
  readonly status: string;
  readonly tags: ReadonlyArray<string>;
  readonly title: string;
  readonly todoListId: string;
  readonly updatedAt: string | null | undefined;
  readonly version: number;
  readonly " $fragmentType": "todoListEditorOperationsItemFields";
};
export type todoListEditorOperationsItemFields$key = {
  readonly " $data"?: todoListEditorOperationsItemFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"todoListEditorOperationsItemFields">;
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
  "name": "kind",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "todoListEditorOperationsItemFields",
  "selections": [
    (v0/*:: as any*/),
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
      "name": "description",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "completionNote",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "status",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "completed",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "completedAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "priority",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "dueAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "deferredUntil",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "itemIndex",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "sectionId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "version",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TodoActor",
      "kind": "LinkedField",
      "name": "assigneeActor",
      "plural": false,
      "selections": [
        (v1/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "userId",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "agentType",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "displayName",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TodoCustomProperty",
      "kind": "LinkedField",
      "name": "customProperties",
      "plural": true,
      "selections": [
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "key",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "type",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "value",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TodoReference",
      "kind": "LinkedField",
      "name": "references",
      "plural": true,
      "selections": [
        (v0/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "role",
          "storageKey": null
        },
        (v1/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "accessible",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "targetId",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "url",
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
          "name": "resolvedLabel",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "webUrl",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "excerpt",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "referenceIndex",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "tags",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "aiStatus",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TodoAiTarget",
      "kind": "LinkedField",
      "name": "aiTarget",
      "plural": false,
      "selections": [
        (v1/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "tool",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "ownerUserId",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "aiLaunchTool",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "aiSessionWorkstreamId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TodoAiQuestion",
      "kind": "LinkedField",
      "name": "aiQuestion",
      "plural": false,
      "selections": [
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "text",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "askedAt",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "metadata",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "todoListId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "listTitle",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "createdAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "updatedAt",
      "storageKey": null
    }
  ],
  "type": "TodoItem",
  "abstractKey": null
};
})();

(node as any).hash = "61bdf3aa78268673586a27d2cb53206b";

export default node;
