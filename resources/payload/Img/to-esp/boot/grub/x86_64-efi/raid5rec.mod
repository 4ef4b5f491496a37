Keelview sample payload: placeholder boot loader module "raid5rec.mod".
