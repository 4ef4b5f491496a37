Keelview sample payload: placeholder boot loader module "multiboot.mod".
