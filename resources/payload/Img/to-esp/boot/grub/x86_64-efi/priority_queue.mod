Keelview sample payload: placeholder boot loader module "priority_queue.mod".
